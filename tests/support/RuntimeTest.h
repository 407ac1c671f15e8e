#pragma once

#include <mutex>
#include <optional>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "hosts/desktop/Host.h"

namespace Tests {

using namespace Engine;
using namespace testing;
// These two are also names of matchers.
using Engine::Key;
using Engine::Ref;

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    const Path& Get() const { return _path; }

private:
    Path _path;
};

/// A test inside a fresh runtime on the simulated phone, with the module's types registered and no scene loaded.
/// It fails when it leaves a warning or an error in the log that it has not taken; a test that fails prints its log.
class RuntimeTest : public Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    Desktop::Host& Host() { return *_host; }
    Sim::Phone& Phone() { return _host->Phone(); }

    /// Ends the runtime and starts another on the same data and content, as a new process would.
    void Restart(const std::string& firstScene = "");
    /// Restarts with the boot scene, and runs until "ludra_ready".
    void Boot();

    /// Writes a file of the folder that is laid over the app archive: "Resources/Config/Thing.json".
    void WriteContent(const std::string& path, std::string_view bytes);
    /// Instantiates an object tree that is written out in the test. Its root keeps its own name.
    Ref<SceneObject> Build(std::string_view tree, Ref<SceneObject> parent = {});

    void Frames(int count = 1);
    void Wait(double seconds) { _host->Wait(seconds); }
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 15) {
        return _host->WaitUntil(condition, seconds);
    }
    /// Starts `task` on an object of its own and runs frames until it has ended.
    void RunTask(Task task, double seconds = 15);
    /// Plays lines of a host script; one that fails throws.
    void Play(std::string_view script);

    /// The log since the last `ClearLog`, each entry without its level.
    std::vector<std::string> Logged() const;
    void ClearLog();
    /// The warnings and errors that have not been taken yet, as "warning: ..." and "error: ...".
    std::vector<std::string> TakeProblems();

    /// What `Restart` starts from.
    Desktop::HostOptions options;
    /// The module's strings to the host, and the answers of script lines.
    std::vector<std::string> output;

private:
    TemporaryFolder _folder;
    mutable std::mutex _logMutex;
    std::vector<std::string> _log;
    std::vector<std::string> _problems;
    std::optional<Desktop::Host> _host;
};

/// A point or direction within `tolerance` of another.
MATCHER_P2(IsNear, expected, tolerance, "is within " + PrintToString(tolerance) + " of " + ToText(Vec3(expected))) {
    *result_listener << ToText(arg);
    return glm::distance(arg, Vec3(expected)) <= tolerance;
}

}  // namespace Tests

/*
 * Gives a test its own folder, log sink and host, and tears them down in an order that still
 * catches late problems. Log entries go to one list, and those above Info also to a second, which
 * must be empty at the end unless TakeProblems has emptied it. Restart replaces the host but keeps
 * the folder, so data and content outlive it.
 */
#include "tests/support/RuntimeTest.h"

#include <cstdlib>
#include <sstream>

#include "hosts/desktop/script/Script.h"
#include "shell/Module.h"

namespace Tests {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "orvane-test-XXXXXX";
    // mkdtemp writes the real name over the X's in the pattern, which is why the string is kept
    // afterwards.
    if (!::mkdtemp(pattern.data())) throw IoError("Cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code overload does not throw on a failed removal, which in a destructor would end
    // the process.
    std::filesystem::remove_all(_path, ignored);
}

RuntimeTest::RuntimeTest() {
    Log::SetSink([this](Log::Level level, std::string_view text) {
        // The host's own threads may log too, so both lists are touched only under the lock.
        const std::scoped_lock lock(_logMutex);
        _log.emplace_back(text);
        if (level != Log::Level::Info) _problems.push_back(fmt::format("{}: {}", ToLower(ToText(level)), text));
    });
    options.phone = {_folder.Get() / "data", Desktop::ProgramFolder(), _folder.Get() / "content"};
    options.print = [this](std::string_view line) { output.emplace_back(line); };
    // Comes last because the host is built from the options and may log while it starts.
    Restart();
}

RuntimeTest::~RuntimeTest() {
    // The host ends while the sink is still in place, so that problems logged on shutdown count as
    // well. The sink then has to go, because it points to this object.
    _host.reset();
    Log::SetSink({});
    EXPECT_THAT(_problems, IsEmpty()) << "The log holds problems that the test did not expect";
    if (!HasFailure()) return;

    constexpr std::size_t Shown = 60;
    for (const std::string& entry : std::span(_log).last(std::min(Shown, _log.size()))) {
        fmt::print("  log: {:.300}\n", entry);
    }
}

void RuntimeTest::Restart(const std::string& firstScene) {
    options.firstScene = firstScene;
    // The old host is destroyed before the new one is built, so references into the old runtime
    // must not be used afterwards.
    _host.emplace(options);
}

void RuntimeTest::Boot() {
    Restart(Main::Scripts::BootScene);
    Play("expect ludra_ready");
}

void RuntimeTest::WriteContent(const std::string& path, std::string_view bytes) {
    WriteFile(options.phone.contentOverlay / path, bytes);
}

Ref<SceneObject> RuntimeTest::Build(std::string_view tree, Ref<SceneObject> parent) {
    const Prefab prefab(Json::Parse(tree), "the test's tree");
    SceneObject& root = prefab.Build(parent ? *parent : Global<Scene>().Root());
    // The root takes the active state that the tree gives it.
    root.SetActive(prefab.Root().active);
    return root;
}

void RuntimeTest::Frames(int count) {
    while (count-- > 0) _host->Step();
}

void RuntimeTest::RunTask(Task task, double seconds) {
    const Ref<SceneObject> runner = CreateObject("TaskRunner");
    const TaskHandle running = runner->AddComponent<Component>()->StartTask(std::move(task));
    EXPECT_TRUE(WaitUntil([&] { return !running; }, seconds)) << "The task did not end";
    // The runner goes even after a timeout, so it does not stay in the scene.
    DestroyImmediate(runner);
}

void RuntimeTest::Play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    Desktop::PlayScript(*_host, lines);
}

std::vector<std::string> RuntimeTest::Logged() const {
    const std::scoped_lock lock(_logMutex);
    return _log;
}

void RuntimeTest::ClearLog() {
    const std::scoped_lock lock(_logMutex);
    _log.clear();
}

std::vector<std::string> RuntimeTest::TakeProblems() {
    const std::scoped_lock lock(_logMutex);
    return std::exchange(_problems, {});
}

}  // namespace Tests

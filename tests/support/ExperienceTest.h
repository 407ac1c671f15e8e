#pragma once

#include "tests/support/LoopbackServer.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {

/// A test that plays a template on the shipped content, as the host app and a visitor would. Settings are changed
/// before the first `Launch` or `PlayVisit`.
class ExperienceTest : public RuntimeTest {
protected:
    ~ExperienceTest() override { EXPECT_THAT(TakeProblems(), IsEmpty()); }

    /// Lays fields over a settings asset, on top of earlier calls: `Configure("AudioData", R"({"_sfxItems": []})")`.
    void Configure(const std::string& asset, std::string_view fields);
    /// Sets the defaults of a game's tunables: `Tune("SkoviaExperienceData", {{"GameLength", 2}})`.
    void Tune(const std::string& asset, const Json::Members& values);
    /// From here on the venue API is this server, which answers for every experience and takes every event.
    LoopbackServer& UseServer();

    /// Boots, unless the module is up already, asks for the template and runs until "app_ready".
    void Launch(std::string_view code);
    /// Plays visits/<name>.visit from the module's start.
    void PlayVisit(const std::string& name);

    /// Runs until no request is under way, and gives the analytics events that the server has got, oldest first.
    /// Each has "action", "objectName" and "metadata".
    std::vector<Json> Events();
    /// The same, each as its action.
    std::vector<std::string> EventNames();

    /// The active objects of that name, with or without "(Clone)".
    static std::vector<Ref<SceneObject>> All(std::string_view name);
    static bool IsThere(std::string_view name) { return !All(name).empty(); }
    /// What the script line `text` answers for that name.
    std::string TextOf(const std::string& name);

    /// Leaves out the error that the leaderboard logs when it breaks a tie, which is up to chance, and the warning
    /// with which each model is registered.
    std::vector<std::string> TakeProblems();

private:
    std::optional<LoopbackServer> _server;
    bool _isUp = false;
};

}  // namespace Tests

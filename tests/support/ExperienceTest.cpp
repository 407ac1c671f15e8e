/*
 * Sets up a template's content, plays it through host script lines and reads back what it did.
 * Configure writes merged JSON into the content overlay, and both Tune and UseServer go through
 * it. Launch boots at most once and then sends its request to the running module. Events and
 * EventNames read what the loopback server has recorded, so they need an earlier UseServer.
 */
#include "tests/support/ExperienceTest.h"

#include "engine/net/Crypto.h"
#include "engine/scene/Scene.h"
#include "shell/Module.h"
#include "venue/external/PublicPaths.h"

namespace Tests {

namespace PublicPaths = Orvane::PlatformV2::External::PublicPaths;

void ExperienceTest::Configure(const std::string& asset, std::string_view fields) {
    const std::string file = "Resources/Config/" + asset + ".json";
    // Starting from the overlay's own file is what lets calls add up: a second Tune of the same
    // asset finds the tunables of the first. Without such a file it starts from an empty object.
    Json overlay = Json::Parse(ReadFile(options.phone.contentOverlay / file).value_or("{}"));
    overlay.Merge(Json::Parse(fields));
    WriteContent(file, overlay.ToString());
}

void ExperienceTest::Tune(const std::string& asset, const Json::Members& values) {
    Json fields = Json::Object();
    for (const auto& [tunable, value] : values) fields.Set(tunable, Json::Object({{"defaultValue", value}}));
    Configure(asset, fields.ToString());
}

LoopbackServer& ExperienceTest::UseServer() {
    // A second call destroys the earlier server with its record, and references to it dangle.
    LoopbackServer& server = _server.emplace();
    server.On(PublicPaths::Experiences, Reply{.body = R"({"data": {"id": "served", "name": "Served"}})"});
    server.On(PublicPaths::Metrics, Reply{.body = R"({"data": {"id": "counted"}})"});
    const Json settings = Json::Object({{"apiServer", server.Url()},
                                        {"applicationKey", ToBase64("key,secret")},
                                        {"projectId", "project"},
                                        {"localDatabaseEnabled", false}});
    Configure("ExternalAPIFeatureSettings", settings.ToString());
    return server;
}

void ExperienceTest::Launch(std::string_view code) {
    // The exchange sets the flag and hands back its old value, so the first Launch boots and a
    // second one goes on in the same runtime.
    if (!std::exchange(_isUp, true)) Boot();
    Play("send " + Json::Object({{"name", code}, {"title", ""}}).ToString());
    Play("expect app_ready");
}

void ExperienceTest::PlayVisit(const std::string& name) {
    Restart(Main::Scripts::BootScene);
    // A later Launch then goes on in this runtime instead of booting again.
    _isUp = true;
    Play(ReadFile(Path(ORVANE_SOURCE_DIR) / "visits" / (name + ".visit")).value());
}

std::vector<Json> ExperienceTest::Events() {
    // A request still on its way would be missing from the record. After a timeout the test is
    // marked as failed, but the events so far are still returned.
    EXPECT_TRUE(WaitUntil([this] { return !Host().Runtime().IsBusy(); })) << "A request is still under way";

    std::vector<Json> events;
    for (const ServedRequest& request : _server.value().Requests()) {
        if (!request.target.starts_with(PublicPaths::Metrics)) continue;
        const Json body = Json::Parse(request.body);
        // One request may carry several metrics, which are flattened into a single list.
        std::ranges::copy(body["metrics"].AsArray(), std::back_inserter(events));
    }
    // Requests that are under way together may arrive in any order.
    std::ranges::stable_sort(events, {}, [](const Json& event) { return event["timestamp"].AsInteger(); });
    return events;
}

std::vector<std::string> ExperienceTest::EventNames() {
    std::vector<std::string> names;
    for (const Json& event : Events()) names.push_back(event["action"].AsString());
    return names;
}

std::vector<Ref<SceneObject>> ExperienceTest::All(std::string_view name) {
    const std::string cloneName = fmt::format("{}(Clone)", name);
    std::vector<Ref<SceneObject>> found;
    Global<Scene>().Root().ForEach(Search::ActiveOnly, [&](SceneObject& object) {
        // Whole names are compared: "Bird" finds "Bird" and "Bird(Clone)", but not "GoldenBird".
        if (object.Name() == name || object.Name() == cloneName) found.emplace_back(object);
    });
    return found;
}

std::string ExperienceTest::TextOf(const std::string& name) {
    Play("text " + name);
    // The answer is the newest line of output. For "Score" the prefix "text Score: " has 12
    // characters, so "text Score: 7" gives "7".
    return output.back().substr(fmt::format("text {}: ", name).size());
}

std::vector<std::string> ExperienceTest::TakeProblems() {
    // The base call empties the list, so the entries dropped below do not reach the base
    // destructor's check either.
    std::vector<std::string> problems = RuntimeTest::TakeProblems();
    std::erase_if(problems, Matches(HasSubstr("There was another opponent with this score")));
    std::erase_if(problems, Matches(StartsWith("warning: Registering Model {")));
    return problems;
}

}  // namespace Tests

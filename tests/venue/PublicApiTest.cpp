/*
 * Checks the signed public venue API against a local server, and the same calls when local data
 * answers them. A request is signed with the parts of the application key, and its answer reaches
 * a callback, a result or the request object itself. Tests change the settings of the shared `api`
 * in place, and the next call follows them: the address, the key and the offline switch. Callback
 * results are read with `Outcome()`, while asset look-ups go through `LookUpAsset`, which makes a
 * new service each time.
 */
#include "engine/net/Crypto.h"
#include "tests/venue/VenueTest.h"
#include "venue/assets/ExternalVenueAssetService.h"
#include "venue/external/ExternalAPICoroutineFeature.h"
#include "venue/external/ExternalAPIFeature.h"
#include "venue/external/ExternalAPIRequestCreator.h"

namespace Tests {
namespace {

using FileManagement::ExternalVenueAssetService;
using FileManagement::VenueAssetResult;

class PublicApiTest : public VenueTest {
protected:
    // The decoded key is a list split by commas: the first part is sent openly as the API key, the
    // second goes only into the signature, and a third is ignored.
    const Json online = Json::Object({{"applicationKey", ToBase64("key,hush,extra")}, {"projectId", "park"}});
    Ref<ExternalAPIFeature> api = AddFrontEnd<ExternalAPIFeature>("ExternalAPIFeature", online);

    VenueAssetResult LookUpAsset(std::string id) {
        ExternalVenueAssetService service(api->settings, &ExternalAPIRequestCreator::GetVenueAssetById);
        service.OnError.Add(api.Get(), failure);
        // The result starts out with stale contents, so a look-up that forgot to set either field
        // would be noticed.
        VenueAssetResult result{.Success = true, .Error = "stale"};
        RunTask(service.GetAssetById(std::move(id), result));
        // A failed look-up must report its error exactly once and a successful one not at all. The
        // exchange also empties the list for the next look-up.
        EXPECT_EQ(std::exchange(heard, {}).size(), result.Success ? 0 : 1);
        return result;
    }
};

TEST_F(PublicApiTest, SignsSoThatTheServerCanCheckEvenAfter2038) {
    // In seconds this is 4102444800, beyond the 2147483647 that a signed 32-bit number can hold.
    // The 999 milliseconds show that the header's time is cut, not rounded.
    Phone().clock.SetUtcMilliseconds(4'102'444'800'999);
    server.On("/", [](const ServedRequest& request) {
        const std::string& header = request.headers.at("authorization");
        // The timestamp comes last in the header and the signature is hexadecimal, so the last `=`
        // is the one before the time.
        const std::string time = header.substr(header.rfind('=') + 1);
        // The hash covers the project, the key, the secret and the time, joined without
        // separators.
        const bool isSigned = header == fmt::format("ORVANE ProjectId=park,APIKey=key,Signature={},Timestamp={}",
                                                    ToHex(Sha256("parkkeyhush" + time)), time);
        // The time travels back as the record's id, so the outcome shows which time the server
        // accepted.
        return isSigned ? Reply{.body = R"({"data": {"id": ")" + time + "\"}}"} : Reply{.status = 401};
    });

    api->GetVenueZoneById("z", success, failure);
    EXPECT_EQ(Outcome(), "record 4102444800");
    EXPECT_THAT(server.Requests().at(0).headers,
                AllOf(Contains(Pair("content-type", "application/json")),
                      Contains(Pair("x-accept", "application/json")), Not(Contains(Pair("orbetprojectid", _)))));

    VenueMetricPayload payload{.objectName = "Skovia", .action = "SessionStart"};
    payload.metadata.Set("score", 3);
    api->PostVenueMetric(payload, success, failure);
    EXPECT_EQ(Outcome(), "record 4102444800");
    // The metric's own timestamp is in milliseconds, unlike the one in the header.
    EXPECT_EQ(LastSent(), R"(POST /venue/v2/metrics/track {"metrics":[{"objectName":"Skovia","action":"SessionStart",)"
                          R"("timestamp":4102444800999,"metadata":{"score":3}}]})");
    // The header with the project id goes along with metrics but not with reads.
    EXPECT_EQ(server.Requests().at(1).headers.at("orbetprojectid"), "park");
    EXPECT_THAT(Logged(), Each(Not(AnyOf(HasSubstr("hush"), HasSubstr("APIKey")))));
}

TEST_F(PublicApiTest, EachReadAsksItsPathWhateverTheId) {
    // Null data is no failure: a read by id succeeds with an empty record, and the list with 0
    // records.
    server.On("/", Reply{.body = R"({"data": null, "errors": null})"});
    // An id of `..` has its dots escaped, because a bare `..` segment in a path means one level
    // up. In `../assets/x?y#z` the escaped slash already keeps the dots from standing alone.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { api->GetVenueExperiences(success, failure); }, "experiences"},
        {[&] { api->GetVenueExperienceById("a-B_1?", success, failure); }, "experiences/a-B_1%3F"},
        {[&] { api->GetVenueZoneById("../assets/x?y#z", success, failure); }, "zones/..%2Fassets%2Fx%3Fy%23z"},
        {[&] { api->GetVenueActivatorById("..", success, failure); }, "activators/%2E%2E"},
        {[&] { api->GetVenueScheduleById("s#", success, failure); }, "schedules/s%23"},
        {[&] { api->GetVenueAssetById("a/b", success, failure); }, "assets/a%2Fb"},
    };
    for (const auto& [call, path] : cases) {
        call();
        EXPECT_THAT(Outcome(), AnyOf("record ", "0 records"));
        EXPECT_EQ(LastSent(), "GET /venue/v2/" + path);
    }
}

TEST_F(PublicApiTest, EveryBadAnswerEndsInOneFailure) {
    const auto fail = [this](const Reply& reply) {
        server.On("/", reply);
        api->GetVenueExperienceById("e", success, failure);
        return Outcome();
    };
    // The bodies range from broken JSON to valid JSON of the wrong shape. The number 1e99 is valid
    // too, but no float can hold it.
    for (const std::string body :
         {"", "null", "<html>Hello</html>", R"({"data": {"id": "e)", "[]", R"({"data": []})",
          R"({"data": {"customData": 3}})", R"({"data": {"createdAt": 1e99}})", R"({"errors": "no"})"}) {
        EXPECT_EQ(fail({.body = body}), "failed: Unable to deserialize Json: `" + body + '`');
    }
    // Nesting this deep could exhaust the stack of a recursive parser, so it has to end as an
    // ordinary failure.
    const std::string deep =
        R"({"data": {"customData": {"a": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}}}";
    EXPECT_TRUE(fail({.body = deep}).starts_with("failed: Unable to deserialize Json: `"));
    // Errors outweigh the record that comes with them, and in the next line the HTTP status
    // outweighs a readable body.
    EXPECT_EQ(fail({.body = R"({"data": {"id": "e"}, "errors": ["one", "two"]})"}), "failed: one, two");
    EXPECT_EQ(fail({.status = 500, .body = R"({"data": {}})"}), "failed: HTTP/1.1 500 Internal Server Error");
    EXPECT_THAT(fail({.body = "{}", .missingBytes = 1}), StartsWith("failed: "));

    // The call now goes to an address where nobody answers, so the reply set up by `fail` plays no
    // part.
    api->settings->apiServer = LoopbackServer::DeadUrl();
    EXPECT_THAT(fail({}), AllOf(StartsWith("failed: "), HasSubstr("connect")));
}

TEST_F(PublicApiTest, RequestsOfADestroyedComponentArriveWholeAndCallNobodyBack) {
    // Posts a metric from within the destruction of its own object, the latest moment at which a
    // component can still call the API.
    struct Leaver : Component {
        void OnDestroy() override { lastWords(); }
        std::function<void()> lastWords;
    };
    server.On("/", Reply{.body = "{}"});
    // The read is held so that it is still under way when the component goes.
    server.On("/venue/v2/zones/", Reply{.body = "{}", .held = true});
    // The text is long so that a request cut off by the destruction would show in the body.
    const VenueMetricPayload payload{.action = std::string(200'000, 'x')};
    api->Owner().AddComponent<Leaver>()->lastWords = [&] { api->PostVenueMetric(payload, success, failure); };
    api->GetVenueZoneById("z", success, failure);
    // Waiting for the read to arrive fixes the order of the requests: the read is number 0 and the
    // metric number 1.
    ASSERT_TRUE(WaitUntil([&] { return !server.Requests().empty(); }));

    DestroyImmediate(api->Owner());
    server.Release();
    // The frames give a late callback the chance to run, which would then show in `heard`.
    Frames(3);
    Restart();

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(server.Requests().at(0).target, "/venue/v2/zones/z");
    EXPECT_TRUE(Json::Parse(server.Requests().at(1).body)["metrics"].AsArray().at(0)["action"] == Json(payload.action));
}

TEST_F(PublicApiTest, UnusableSettingsFailAtTheCall) {
    // Without a comma there is no second part to sign with. The exception leaves the call itself
    // and no callback is told.
    api->settings->applicationKey = ToBase64("no secret");
    EXPECT_THROW(api->GetVenueZoneById("z", success, failure), IndexError);
    api->settings->applicationKey = "not Base64!";
    // The asset service turns the same kind of exception into an error in its result.
    EXPECT_EQ(LookUpAsset("a").Error, "External Platform exception constructing request: The text is not valid Base64");

    // This component is given no settings. The call throws, and the frames that follow bring up
    // just one logged problem.
    const Ref<ExternalAPIFeature> bare = CreateObject("Bare")->AddComponent<ExternalAPIFeature>();
    EXPECT_THROW(bare->GetVenueZoneById("z", success, failure), NullReferenceError);
    Frames(2);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Settings is null! is null!")));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PublicApiTest, AnAssetLookUpFailsOnAnyBadAnswerAndNeverLogsASignature) {
    // The text stops inside the URL so that each reply can finish it differently. `\/` is JSON's
    // escaped slash and reads as a plain one.
    const std::string asset = R"({"data": {"id": "a", "signedUrl" : "https:\/\/files/a.zip?sig=SIGNATURE)";
    server.On("/venue/v2/assets/good", Reply{.body = asset + R"(", "file": "why?.zip"}})"});
    server.On("/venue/v2/assets/cut", Reply{.body = asset});
    server.On("/venue/v2/assets/refused", Reply{.body = asset + R"("}, "errors": ["one", "two"]})"});
    server.On("/venue/v2/assets/terse", Reply{.body = R"({"errors": [""]})"});

    const VenueAssetResult good = LookUpAsset("good");
    EXPECT_TRUE(good.Success && good.Error.empty());
    EXPECT_EQ(good.Asset.signedUrl, "https://files/a.zip?sig=SIGNATURE");
    // The query is masked up to the closing quote of the URL, while the question mark in the file
    // name is left alone.
    EXPECT_THAT(Logged(), Contains(AllOf(StartsWith("Response: "), EndsWith(R"(a.zip?***", "file": "why?.zip"}})"))));

    // The masking must also work where the closing quote never comes.
    EXPECT_THAT(LookUpAsset("cut").Error,
                AllOf(StartsWith("External Platform error: Unable to deserialize response: {"), EndsWith("a.zip?***")));
    EXPECT_EQ(LookUpAsset("refused").Error, "External Platform error: one, two");
    // An error with empty text still makes the look-up fail, although there is no message to show.
    EXPECT_FALSE(LookUpAsset("terse").Success);
    EXPECT_EQ(LookUpAsset("missing").Error, "External Platform error: HTTP/1.1 404 Not Found");
    // Only the cut answer and the missing asset are logged as problems. The answers that list
    // errors are not.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Unable to deserialize response: "), HasSubstr("404")));
    EXPECT_THAT(Logged(), Each(Not(HasSubstr("SIGNATURE"))));
}

TEST_F(PublicApiTest, ARequestObjectWaitsToBeSentAndKeepsTheRecordBesideErrors) {
    server.On("/", Reply{.body = R"({"data": {"id": "z", "customData": {"laps": 3}}, "errors": ["stale"]})"});
    const auto request =
        AddFrontEnd<ExternalAPICoroutineFeature>("ExternalAPICoroutineFeature", online)->GetVenueZoneById("z");
    // Two frames pass to show that making the request does not send it.
    Frames(2);
    EXPECT_EQ(LastSent(), "nothing");
    EXPECT_TRUE(request->GetResponse().IsEmpty());

    RunTask(request->SendRequest());
    EXPECT_EQ(LastSent(), "GET /venue/v2/zones/z");
    // The request object keeps both the error and the record, where the callbacks of the component
    // would get only the failure.
    EXPECT_EQ(request->GetError(), "stale");
    EXPECT_THAT((request->GetCustomData<std::map<std::string, int>>()), ElementsAre(Pair("laps", 3)));
    // The custom data is an object and cannot be read as a string.
    EXPECT_THROW(request->GetCustomData<std::string>(), NullReferenceError);
}

TEST_F(PublicApiTest, TheShippedSettingsKnowEveryExperienceOffline) {
    api->settings = Resources::Load<ExternalAPIFeatureSettings>("Config/ExternalAPIFeatureSettings");
    EXPECT_THAT(api->settings->applicationKey, IsEmpty());
    for (const std::string id : {"skovia", "drizzet", "moraby", "fennick", "tandrel"}) {
        api->GetVenueExperienceById(id, success, failure);
        // Even a local answer arrives after the call has returned, so callers can rely on the
        // callback not running inside it.
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_EQ(Outcome(), "record " + id);
    }
    api->GetVenueExperiences(success, failure);
    // These settings answer experiences by id, but the list of all of them has no local answer.
    EXPECT_EQ(Outcome(), "failed: Invalid URL");
    EXPECT_EQ(LookUpAsset("a").Error, "External Platform error: VenueAsset not found");
    EXPECT_THAT(TakeProblems(), SizeIs(1));
}

TEST_F(PublicApiTest, TheFixtureAnswersWithoutADatabaseAndCountsEvents) {
    api->settings->localDatabaseEnabled = true;
    VenueExperience zimma;
    // The id comes from the fixture's first activator, which also checks that it refers to an
    // experience that exists.
    api->GetVenueExperienceById(
        Request::LocalDatabase().VenueActivators.at(0).experienceId, [&](VenueExperience record) { zimma = record; },
        failure);
    // The metric ids count up from 1 with each post, and nothing is sent.
    for (int post = 0; post < 2; ++post) {
        api->PostVenueMetric(
            {}, [&](const VenueMetricResponse& ids) { heard.push_back(ids.ToString()); }, failure);
    }
    // The callbacks run during this frame. Before it, both `heard` and `zimma` are still empty.
    Frames();

    EXPECT_THAT(heard, ElementsAre("metricIds:1, ", "metricIds:2, "));
    EXPECT_EQ(zimma.name, "Zimma");
    EXPECT_THAT(zimma.spawnLocations, SizeIs(3));
    EXPECT_TRUE(zimma.customData["someBool"].AsBool());
    EXPECT_EQ(LastSent(), "nothing");
}

TEST_F(PublicApiTest, ADatabaseAssetTurnsCustomTextIntoData) {
    // The custom data is JSON written as text inside JSON, and becomes an object when the asset is
    // loaded.
    WriteContent("Resources/Good.json", R"({"venueZones": [{"id": "north gate", "customDataString": "{\"n\": 1}"}]})");
    WriteContent("Resources/Bad.json", R"({"venueZones": [{"id": "z", "customDataString": "[1]"}]})");
    api->settings->localDatabaseEnabled = true;
    api->settings->localDatabase = Resources::Load<VenueDatabase>("Good");

    api->GetVenueZoneById(
        "north gate", [&](const VenueZone& zone) { heard.push_back(zone.customData.ToString()); }, failure);
    EXPECT_EQ(Outcome(), R"({"n":1})");
    // The text `[1]` is valid JSON but not an object. It is refused on loading, with the file and
    // the record named, rather than at the first read.
    EXPECT_THAT([] { Resources::Load<VenueDatabase>("Bad"); },
                ThrowsMessage<ContentError>(HasSubstr("Bad.json: venueZones: the customDataString of \"z\"")));
}

TEST(VenueRecordTest, SkipsNullsRoundsStampsAndPrintsItself) {
    // Skipped nulls leave the defaults: an empty object for the custom data and 0 for the heading.
    // The unknown key `new` is ignored.
    const auto record = FromJsonText<VenueExperience>(
        R"({"id": "e", "createdAt": 1700000000001, "customData": null, "name": "Show", "tags": ["a", "b"], "new": 1,
            "spawnLocations": [{"id": "s", "latitude": 52.5, "heading": null}]})",
        {.skipNulls = true});

    // Floats near 1.7e12 lie 131072 apart, so the stamp is held as 1700000038912. Printing rounds
    // it to fewer digits, which gives 1700000000000.
    EXPECT_EQ(record.createdAt, 1'700'000'000'001.0f);
    const std::string never = "createdAt: 0, createdBy: , updatedAt: 0, updatedBy: ";
    const std::string stamps = "createdAt: 1700000000000, createdBy: , updatedAt: 0, updatedBy: ";
    // The stamps appear twice, after the custom data and at the end, both for the record and for
    // the location nested in it.
    EXPECT_EQ(record.ToString(),
              "id: e, customData: {}, " + stamps +
                  ",name: Show, projectId: , description: , tags: a, b, variations: , spawnLocations: id: s, "
                  "customData: {}, " +
                  never +
                  ", name: , experienceId: , geohash: , latitude: 52.5, longitude: 0, altitude: 0, heading: 0, " +
                  never + ", " + stamps);
}

}  // namespace
}  // namespace Tests

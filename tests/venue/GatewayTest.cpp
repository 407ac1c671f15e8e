/*
 * Checks two ways to the venue gateway against a local server: a feature component that answers
 * through success and failure callbacks, and free client functions that hand a result object to
 * one callback. A test sets the server's replies, makes a call, then compares `Outcome()` with
 * what the callbacks heard and `LastSent()` with the request. The table of reads is walked once
 * against the server and once against offline data. Tests that send with a token end by checking
 * that each request carried it and that the log does not show it.
 */
#include "tests/venue/VenueTest.h"
#include "venue/internal/InternalAPIFeature.h"
#include "venue/internal/InternalAPIRequestCreator.h"
#include "venue/manifest/InternalApiClient.h"

namespace Tests {
namespace {

using namespace Manifest;
using namespace Manifest::InternalApiClient;

class GatewayTest : public VenueTest {
protected:
    // The project id holds an `&` so that a path shows whether it was escaped: `p&q` has to arrive
    // as `p%26q`, or the query would split in two.
    Ref<InternalAPIFeature> api = AddFrontEnd<InternalAPIFeature>(
        "InternalAPIFeature", Json::Object({{"accessToken", "TOKEN"}, {"projectId", "p&q"}}));

    struct Read {
        std::function<void()> call;
        std::string path;
        /// What the fixture data makes of it.
        std::string offline;
    };
    // The lambdas capture the fixture and look up `api` when they run, so a test may change its
    // settings first. The reads by user and of spatial captures have no offline records and end in
    // an invalid URL there.
    const std::vector<Read> reads = {
        {[&] { api->GetVenueProjectsByUserId("u 1", success, failure); }, "v1/projects?userId=u%201",
         "failed: Invalid URL /gw/v1/projects?userId=u%201"},
        {[&] { api->GetVenueExperiences(success, failure); }, "v2/venue/experiences?projectId=p%26q", "3 records"},
        {[&] { api->GetVenueZones(success, failure); }, "v2/venue/zones?projectId=p%26q", "1 records"},
        {[&] { api->GetVenueActivators(success, failure); }, "v2/venue/activators?projectId=p%26q", "1 records"},
        {[&] { api->GetVenueSchedules(success, failure); }, "v2/venue/schedules?projectId=p%26q", "1 records"},
        {[&] { api->GetVenueAssets("o#", success, failure); }, "v2/venue/assets?orgId=o%23", "1 records"},
        {[&] { api->GetSpatialCaptureByProjectId("r", success, failure); }, "v2/venue/spatial_captures?projectId=r",
         "failed: Invalid URL"},
        {[&] { api->GetVenueExperienceById("a/b", success, failure); }, "v2/venue/experiences/a%2Fb",
         "failed: VenueExperience not found"},
        {[&] { api->GetVenueZoneById("z", success, failure); }, "v2/venue/zones/z", "failed: VenueZone not found"},
        {[&] { api->GetVenueActivatorById("a", success, failure); }, "v2/venue/activators/a",
         "failed: VenueActivator not found"},
        {[&] { api->GetVenueScheduleById("sC7h3Dy9Wq2Ek5Um", success, failure); },
         "v2/venue/schedules/sC7h3Dy9Wq2Ek5Um", "record sC7h3Dy9Wq2Ek5Um"},
        {[&] { api->GetVenueAssetById("f", success, failure); }, "v2/venue/assets/f", "failed: VenueAsset not found"},
    };

    // Looks at every request the server has kept so far, so it belongs at the end of a test. With
    // no requests the header check would pass without proving anything.
    void ExpectAllCarriedTheTokenAndNoneLoggedIt() {
        for (const ServedRequest& request : server.Requests()) {
            EXPECT_THAT(request.headers, AllOf(Contains(Pair("authorization", "Bearer TOKEN")),
                                               Contains(Pair("content-type", "application/json"))));
        }
        EXPECT_THAT(Logged(), Each(Not(HasSubstr("TOKEN"))));
    }
};

TEST_F(GatewayTest, EachReadAsksItsPath) {
    // An answer with errors fails each read in the same way whatever its record type, so one reply
    // serves the whole table.
    server.On("/", Reply{.body = R"({"errors": ["closed"]})"});
    for (const Read& read : reads) {
        read.call();
        EXPECT_EQ(Outcome(), "failed: closed");
        EXPECT_EQ(LastSent(), "GET /gw/" + read.path);
    }
    ExpectAllCarriedTheTokenAndNoneLoggedIt();
}

TEST_F(GatewayTest, ReadsAreAnsweredOffline) {
    api->settings->localDatabaseEnabled = true;
    for (const Read& read : reads) {
        read.call();
        EXPECT_EQ(Outcome(), read.offline);
    }
    // With no database set, the experiences come from the fixture data, which holds 3. The loaded
    // database takes its place and holds 5.
    api->settings->localDatabase = Resources::Load<VenueDatabase>("Config/VenueDatabase");
    api->GetVenueExperiences(success, failure);
    EXPECT_EQ(Outcome(), "5 records");
    // Covers the whole test: no read above, not even a failed one, reached the server.
    EXPECT_EQ(LastSent(), "nothing");
}

TEST_F(GatewayTest, WritesGoToTheWebEvenOffline) {
    api->settings->localDatabaseEnabled = true;
    server.On("/", Reply{.body = R"({"data": {"id": "done"}})"});
    const GeoJSON place{.geometry = {.coordinates = {4.5, 52.25}}};
    const Json laps = Json::Object({{"laps", 3}});
    // The bodies are compared byte for byte: a new capture goes out as compact JSON, the patches
    // indented by two spaces. The name is sent a second time as the original file name, and the
    // empty precursor id becomes null.
    const std::string newCapture =
        R"(POST /gw/v2/venue/spatial_captures {"projectId":"p&q","name":"Gate","description":"North",)"
        R"("spatialCaptureType":"visualLocalizationV1","originalFileName":"Gate","geoJSON":{"type":"Feature",)"
        R"("geometry":{"type":"Point","coordinates":[4.5,52.25]},"properties":{}},"tags":["day"],)"
        R"("precursorSpatialCaptureId":null})";
    const std::string newCustomData =
        "PATCH /gw/v2/venue/experiences/e%3F {\n  \"customData\": {\n    \"laps\": 3\n  }\n}";

    api->CreateNewSpatialCapturesEntry("Gate", "North", {"day"}, place, {}, success, failure);
    EXPECT_EQ(Outcome(), "record done");
    EXPECT_EQ(LastSent(), newCapture);
    api->PatchExperienceCustomData("e?", laps, success, failure);
    EXPECT_EQ(Outcome(), "record done");
    EXPECT_EQ(LastSent(), newCustomData);
    api->ArchiveSpatialCapture("c", success, failure);
    EXPECT_EQ(Outcome(), "record done");
    EXPECT_EQ(LastSent(), "PATCH /gw/v2/venue/spatial_captures/c {\n  \"isArchived\": true\n}");

    // The request creator has to build the same bytes as the component does, so the expected texts
    // are used again. Its requests are sent only when their task is run.
    RunTask(
        InternalAPIRequestCreator::CreateNewSpatialCapturesEntry("Gate", "North", {"day"}, place, {}, *api->settings)
            ->SendRequest());
    EXPECT_EQ(LastSent(), newCapture);
    RunTask(InternalAPIRequestCreator::PatchExperienceCustomData("e?", laps, *api->settings)->SendRequest());
    EXPECT_EQ(LastSent(), newCustomData);
    ExpectAllCarriedTheTokenAndNoneLoggedIt();
}

TEST_F(GatewayTest, AnAssetLookUpEndsEvenWhenTheGatewayIsDestroyed) {
    server.On("/gw/v2/venue/assets/good", Reply{.body = R"({"data": {"id": "good"}})"});
    // The held reply keeps the request open, so that only the end of the gateway can finish the
    // look-up.
    server.On("/gw/v2/venue/assets/slow", Reply{.held = true});
    const auto service = api->GetVenueAssetService();
    // One result serves all the look-ups, so each has to overwrite what the one before left: the
    // missing asset must clear the good one.
    FileManagement::VenueAssetResult result;

    RunTask(service->GetAssetById("good", result));
    EXPECT_TRUE(result.Success && result.Asset.id == "good");
    RunTask(service->GetAssetById("missing", result));
    EXPECT_TRUE(!result.Success && result.Asset.IsEmpty());
    EXPECT_EQ(result.Error, "Internal Platform error: HTTP/1.1 404 Not Found");

    // The destruction is delayed so that it falls while the slow request is waiting. The service
    // was fetched earlier and still has to end its task with an error, or `RunTask` would wait for
    // an answer that never comes.
    Destroy(api, 0.05f);
    RunTask(service->GetAssetById("slow", result));
    EXPECT_EQ(result.Error, "Internal Platform error: the gateway ended before it answered");
}

class ManifestClientTest : public GatewayTest {
protected:
    /// Notes the error or "ok", and which of the raw text and the value came with it.
    auto Note() {
        // The lambda is generic because the operations have different result types. A success with
        // raw text and a value reads "ok +raw +value", while a failure begins with its error text.
        return [this](const auto& result) {
            heard.push_back((result.Success ? "ok" : "") + result.Error.value_or("") + (result.Raw ? " +raw" : "") +
                            (result.Value ? " +value" : ""));
        };
    }

    std::string Run(Task operation) {
        RunTask(std::move(operation));
        return Outcome();
    }
};

TEST_F(ManifestClientTest, EachOperationSendsItsRequestAndReportsEachOutcomeOnce) {
    // The slashes at the end of the base must not show up in the request paths.
    const std::string base = server.Url("//");
    // The key `Model` is sent in lower case, and the entry without contents is sent with empty
    // strings rather than left out.
    const ManifestCreateBody body{"park", {{"Model", {"glb", "a"}}, {"texture", {}}}};
    // These functions escape a blank in an id as `+`, where the component writes `%20`.
    const std::pair<std::function<Task()>, std::string> operations[] = {
        {[&] { return GetManifestById(base, "TOKEN", "m 1/", Note()); }, "GET /gw/v2/venue/manifests/m+1%2F"},
        {[&] { return CreateManifest(base, "TOKEN", body, Note()); },
         R"(POST /gw/v2/venue/manifests {"projectId":"park","assetEntries":{"model":{"type":"glb","assetId":"a"},)"
         R"("texture":{"type":"","assetId":""}}})"},
        {[&] { return PatchManifest(base, "TOKEN", "m", {}, Note()); }, "PATCH /gw/v2/venue/manifests/m {}"},
        {[&] { return DeleteManifestById(base, "TOKEN", "m", Note()); }, "DELETE /gw/v2/venue/manifests/m"},
        {[&] { return GetAssetById(base, "TOKEN", "a", Note()); }, "GET /gw/v2/venue/assets/a"},
    };
    // Success does not imply a value: a body of `null` is fine but yields none. Nor does failure
    // exclude one, since a record beside API errors is still handed over. The raw text comes along
    // in all five cases, even with the 403.
    const std::pair<Reply, Matcher<std::string>> outcomes[] = {
        {{.body = R"({"data": {"id": "m"}, "meta": {"page": 1}, "errors": []})"}, "ok +raw +value"},
        {{.body = "null"}, "ok +raw"},
        {{.body = R"({"errors": ["one", "two"]})"}, "API errors: one, two +raw +value"},
        {{.body = "<html>"}, AllOf(StartsWith("JSON parse error: "), EndsWith(" +raw"))},
        {{.status = 403}, "HTTP Error: HTTP/1.1 403 Forbidden +raw"},
    };
    // Each reply is tried with each operation, 25 runs in all, since the outcome must depend on
    // the reply alone.
    for (const auto& [reply, outcome] : outcomes) {
        server.On("/", reply);
        for (const auto& [operation, sent] : operations) {
            EXPECT_THAT(Run(operation()), outcome) << sent;
            EXPECT_EQ(LastSent(), sent);
        }
    }
    ExpectAllCarriedTheTokenAndNoneLoggedIt();
}

TEST_F(ManifestClientTest, ChecksBeforeSendingAndTakesAnEmptyAnswerToADelete) {
    // A blank string counts as missing. The base URL is checked before the id, so the call with
    // both blank complains of the URL.
    EXPECT_EQ(Run(CreateManifest(server.Url(), "", {.ProjectId = "  "}, Note())), "projectId is required.");
    EXPECT_EQ(Run(DeleteManifestById(" ", "", " ", Note())), "Base URL is required.");
    EXPECT_EQ(Run(DeleteManifestById(server.Url(), "", " ", Note())), "Asset id is required.");
    EXPECT_EQ(Run(GetAssetById(server.Url(), "", "", Note())), "Asset id is required.");
    EXPECT_EQ(LastSent(), "nothing");

    // An empty answer is a success without a value. The delete reports no raw text for it, while
    // the get does.
    server.On("/", Reply{.status = 204});
    EXPECT_EQ(Run(DeleteManifestById(server.Url(), "", "m", Note())), "ok");
    EXPECT_EQ(Run(GetManifestById(server.Url(), "", "", Note())), "ok +raw");
    // With an empty token the delete leaves the header out, and the get sends the bare scheme.
    EXPECT_FALSE(server.Requests().at(0).headers.contains("authorization"));
    EXPECT_EQ(server.Requests().at(1).headers.at("authorization"), "Bearer");
}

}  // namespace
}  // namespace Tests

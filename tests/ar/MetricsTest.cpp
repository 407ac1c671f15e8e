/*
 * Sends metrics to a loopback server and checks what arrives, in which order and what is logged.
 * AnalyticsEndpoint queues the series, and the AnalyticsHandler in the scene takes them from the
 * queue and posts them. The settings file must exist before that component is added, so AddSender
 * writes it first.
 */
#include "ar/metrics/AnalyticsEndpoint.h"
#include "ar/metrics/AnalyticsHandler.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Orvane::AR;

class MetricsTest : public RuntimeTest {
protected:
    Ref<AnalyticsHandler> AddSender() {
        const Json settings =
            Json::Object({{"DatadogApiKey", "INTAKEKEY"}, {"DatadogLogUrl", server.Url("/api/v2/series")}});
        WriteContent("Resources/Config/AnalyticsEndpointSettings.json", settings.ToString());
        return CreateObject("Metrics")->AddComponent<AnalyticsHandler>();
    }

    /// The names of the metrics that the server has, once it has `count` and a few more frames have passed.
    std::vector<std::string> Arrived(std::size_t count) {
        EXPECT_TRUE(WaitUntil([&] { return server.Requests().size() >= count; }));
        // Gives a request that should not be sent the time to show up.
        Frames(5);
        std::vector<std::string> names;
        for (const ServedRequest& request : server.Requests()) {
            names.push_back(Json::Parse(request.body)["series"].AsArray().at(0)["metric"].AsString());
        }
        return names;
    }

    LoopbackServer server;
};

TEST_F(MetricsTest, TheShippedSenderIsOff) {
    Boot();
    ASSERT_TRUE(FindComponent<AnalyticsHandler>());
    // With the settings as shipped, a report must not even enter the queue, which would otherwise
    // grow with nobody to empty it.
    AnalyticsEndpoint::CreateMillisecondTimer("Start")->Report();
    EXPECT_FALSE(AnalyticsEndpoint::TryGetNextRequest());
}

TEST_F(MetricsTest, ATimerSendsItsSeriesAndStopsAtItsFirstReport) {
    server.On("/api/v2/series", Reply{.status = 202});
    AddSender();
    // The timestamp is in whole seconds and is cut, not rounded: .999 still gives 1700000000. The
    // duration is cut the same way, 1234.9 ms to 1234.
    Phone().clock.SetUtcMilliseconds(1'700'000'000'999);
    const auto timer = AnalyticsEndpoint::CreateMillisecondTimer("Load");
    timer->AddResource("3", "files");
    Phone().clock.Advance(std::chrono::microseconds(1'234'900));
    timer->Report();
    Frames();
    // The first report stopped the clock, so the second repeats the value 1234. It sends the
    // earlier point again together with its own.
    timer->Report();

    ASSERT_THAT(Arrived(2), SizeIs(2));
    const std::string point = R"({"timestamp":1700000000,"value":1234})";
    const ServedRequest first = server.Requests()[0];
    EXPECT_EQ(Json::Parse(first.body),
              Json::Parse(R"({"series": [{"metric": "Load", "points": [)" + point + R"(], "interval": 0,
        "metadata": {"origin": {"metric_type": 0, "product": 0, "service": 0}}, "resources": [{"name": "3", "type": "files"}],
        "source_type_name": "", "tags": [], "type": 0, "unit": "ms"}]})"));
    EXPECT_EQ(Json::Parse(server.Requests()[1].body)["series"].AsArray().at(0)["points"],
              Json::Parse('[' + point + ',' + point + ']'));
    EXPECT_EQ(first.method, "POST");
    EXPECT_THAT(first.headers,
                AllOf(Contains(Pair("dd-api-key", "INTAKEKEY")), Contains(Pair("content-type", "application/json"))));
    EXPECT_THAT(Logged(), AllOf(Contains("Event Load took 1234ms"), Each(Not(HasSubstr("INTAKEKEY")))));
}

TEST_F(MetricsTest, TheKeyFollowsNoRedirect) {
    LoopbackServer elsewhere;
    elsewhere.On("/", Reply{.status = 202});
    // A client that follows a 307 repeats the POST with its body, and could hand the key header to
    // the other server.
    server.On("/", Reply{.status = 307, .headers = {{"Location", elsewhere.Url("/api/v2/series")}}});
    AddSender();
    AnalyticsEndpoint::SendMetricToDataDog("a", 1);

    EXPECT_THAT(Arrived(1), ElementsAre("a"));
    // The server has the request before the sender has handled the answer, so the log needs a wait
    // of its own.
    EXPECT_TRUE(WaitUntil([&] { return Matches(Contains(StartsWith("Request Data: ")))(Logged()); }));
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());
    EXPECT_THAT(TakeProblems(), ElementsAre("error: Request failed: HTTP/1.1 307 Temporary Redirect"));
}

TEST_F(MetricsTest, SeriesLeaveOneAtATimeInOrderWhileTheSenderIsEnabled) {
    // The held reply keeps "a" under way, and "b" and "c" must wait behind it.
    server.On("/", Reply{.status = 500, .held = true});
    const Ref<AnalyticsHandler> sender = AddSender();
    for (const char* name : {"a", "b", "c"}) AnalyticsEndpoint::SendMetricToDataDog(name, 1);
    EXPECT_THAT(Arrived(1), ElementsAre("a"));

    sender->SetEnabled(false);
    // Set before the release, so that later requests get a plain reply while "a" still gets its
    // 500. With the sender disabled, the end of "a" must not start "b".
    server.On("/", Reply{});
    server.Release();
    EXPECT_THAT(Arrived(1), ElementsAre("a"));

    sender->SetEnabled(true);
    // Exactly three requests: the failed "a" is not sent again.
    EXPECT_THAT(Arrived(3), ElementsAre("a", "b", "c"));
    EXPECT_THAT(TakeProblems(), ElementsAre("error: Request failed: HTTP/1.1 500 Internal Server Error"));
}

}  // namespace
}  // namespace Tests

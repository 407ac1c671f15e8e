/*
 * Turns metric values into HTTP requests and holds them, oldest first, until a caller takes them
 * out to send. A series becomes JSON text and then the body of a POST request. The queue and the
 * on/off flag are shared through one global State, whereas the settings are loaded again at each
 * use.
 */
#include "ar/metrics/AnalyticsEndpoint.h"

#include <queue>

#include "ar/metrics/MillisecondTimerMetric.h"

namespace Orvane::AR {

void AnalyticsEndpointSettings::Describe(Fields& fields) {
    fields("DatadogApiKey", DatadogApiKey);
    fields("DatadogLogUrl", DatadogLogUrl);
}

namespace AnalyticsEndpoint {
namespace {

// Switching `Enabled` off leaves the requests that are already queued in place.
struct State {
    std::queue<HttpRequest> Requests;
    bool Enabled = false;
};

// A missing resource gives default settings, so IsConfigured answers false instead of failing.
AnalyticsEndpointSettings Settings() {
    const auto settings = Resources::Load<AnalyticsEndpointSettings>("Config/AnalyticsEndpointSettings");
    return settings ? *settings : AnalyticsEndpointSettings();
}

}  // namespace

bool IsConfigured() {
    const AnalyticsEndpointSettings settings = Settings();
    return !settings.DatadogApiKey.empty() && !settings.DatadogLogUrl.empty();
}

bool Enabled() {
    return Global<State>().Enabled;
}

void SetEnabled(bool enabled) {
    Global<State>().Enabled = enabled;
}

// The flag is read only here. A timer made while metrics are on still queues its report after they
// go off, and a NullMetric stays silent after they come on.
std::unique_ptr<IDatadogMetric> CreateMillisecondTimer(std::string name) {
    if (!Enabled()) return std::make_unique<NullMetric>();
    return std::make_unique<MillisecondTimerMetric>(std::move(name));
}

DatadogSeries GenerateDataDogSeries(std::string metricName, double metricValue) {
    return {.metric = std::move(metricName),
            .points = {{UtcSeconds(), metricValue}},
            .resources = {{"Device", CurrentPlatform().device.model}}};
}

void SendSeriesToDataDog(const DatadogSeries& series) {
    std::string json = ToJsonText(DatadogMetricsSeries{.series = {series}});
    // Just the body is logged; the key travels in a header.
    Log::Info("Sending metric to Datadog: {}", json);

    // The address and key are fixed when the request is queued, not when it is sent.
    const AnalyticsEndpointSettings settings = Settings();
    Global<State>().Requests.push({
        .method = "POST",
        .url = settings.DatadogLogUrl,
        .headers = {{"Content-Type", "application/json"}, {"DD-API-KEY", settings.DatadogApiKey}},
        .body = std::move(json),
        // A redirect would take the key along.
        .followRedirects = false,
    });
}

void SendMetricToDataDog(std::string metricName, double metricValue) {
    SendSeriesToDataDog(GenerateDataDogSeries(std::move(metricName), metricValue));
}

std::optional<HttpRequest> TryGetNextRequest() {
    std::queue<HttpRequest>& requests = Global<State>().Requests;
    if (requests.empty()) return std::nullopt;
    // Moved out before the pop, which destroys the front element.
    HttpRequest oldest = std::move(requests.front());
    requests.pop();
    return oldest;
}

}  // namespace AnalyticsEndpoint
}  // namespace Orvane::AR

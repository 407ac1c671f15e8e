#pragma once

#include "ar/Prelude.h"
#include "ar/metrics/IDatadogMetric.h"
#include "engine/net/Http.h"

namespace Orvane::AR {

struct DatadogSeries;

/// Where timing metrics go: the resource "Config/AnalyticsEndpointSettings".
struct AnalyticsEndpointSettings {
    std::string DatadogApiKey;
    /// The full address of the series endpoint, which ends in "/api/v2/series".
    std::string DatadogLogUrl;

    void Describe(Fields& fields);
};

/// The process-wide queue of timing metrics. It sends nothing itself: an `AnalyticsHandler` does.
namespace AnalyticsEndpoint {

/// Whether the settings give both the intake's address and its key.
bool IsConfigured();

/// True while an `AnalyticsHandler` is enabled.
bool Enabled();
void SetEnabled(bool enabled);

/// A timer that runs from now, or one that does nothing when metrics are off at this moment.
std::unique_ptr<IDatadogMetric> CreateMillisecondTimer(std::string name);

/// A series of one point, now, with this device as its resource.
DatadogSeries GenerateDataDogSeries(std::string metricName, double metricValue);

/// These two queue their request whether or not metrics are on.
void SendSeriesToDataDog(const DatadogSeries& series);
void SendMetricToDataDog(std::string metricName, double metricValue);

/// Takes the oldest request out of the queue.
std::optional<HttpRequest> TryGetNextRequest();

}  // namespace AnalyticsEndpoint
}  // namespace Orvane::AR

/*
 * Fixes the elapsed time at the first report and sends it in a series that the object keeps. That
 * series becomes text at once, so a resource has to be added before the report that should carry
 * it.
 */
#include "ar/metrics/MillisecondTimerMetric.h"

#include "ar/metrics/AnalyticsEndpoint.h"

namespace Orvane::AR {

void MillisecondTimerMetric::Report() {
    // The cast cuts off any fraction: 12.9 would become 12.
    if (!_milliseconds) _milliseconds = static_cast<std::int64_t>(_watch.ElapsedMilliseconds());
    Log::Info("Event {} took {}ms", _name, *_milliseconds);

    _series.unit = "ms";
    _series.metric = _name;
    _series.points.push_back({UtcSeconds(), static_cast<double>(*_milliseconds)});
    AnalyticsEndpoint::SendSeriesToDataDog(_series);
}

void MillisecondTimerMetric::AddResource(std::string name, std::string type) {
    _series.resources.push_back({std::move(name), std::move(type)});
}

}  // namespace Orvane::AR

#pragma once

#include "ar/metrics/DatadogSeries.h"
#include "ar/metrics/IDatadogMetric.h"
#include "engine/platform/Clock.h"

namespace Orvane::AR {

/// Measures from when it is made until its first report. Each further report adds a point of the same value.
class MillisecondTimerMetric final : public IDatadogMetric {
public:
    explicit MillisecondTimerMetric(std::string name) : _name(std::move(name)) {}

    void Report() override;
    void AddResource(std::string name, std::string type) override;

private:
    Stopwatch _watch;
    std::optional<std::int64_t> _milliseconds;
    std::string _name;
    DatadogSeries _series;
};

}  // namespace Orvane::AR

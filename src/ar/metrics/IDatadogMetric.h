#pragma once

#include <string>

namespace Orvane::AR {

/// A measurement that is under way. `AnalyticsEndpoint::CreateMillisecondTimer` makes one.
class IDatadogMetric {
public:
    virtual ~IDatadogMetric() = default;

    /// Ends the measurement and queues it for the intake.
    virtual void Report() = 0;
    virtual void AddResource(std::string name, std::string type) = 0;
};

/// What is handed out while metrics are off.
class NullMetric final : public IDatadogMetric {
public:
    void Report() override {}
    void AddResource(std::string, std::string) override {}
};

}  // namespace Orvane::AR

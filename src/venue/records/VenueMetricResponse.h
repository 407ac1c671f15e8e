#pragma once

#include "venue/records/VenueData.h"

namespace Orvane::PlatformV2 {

/// The ids that the platform gave the posted events.
struct VenueMetricResponse final : VenueData {
    std::vector<std::string> metricIds;

    std::string ToString() const override;

    void Describe(Fields& fields) {
        VenueData::Describe(fields);
        fields("metricIds", metricIds);
    }
};

}  // namespace Orvane::PlatformV2

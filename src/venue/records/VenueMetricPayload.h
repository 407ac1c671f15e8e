#pragma once

#include "ar/Prelude.h"
#include "engine/platform/Clock.h"

namespace Orvane::PlatformV2 {

/// One analytics event.
struct VenueMetricPayload {
    std::string objectName;
    std::string action;
    /// When it was made, in milliseconds since 1970.
    std::int64_t timestamp = CurrentPlatform().clock->UtcMilliseconds();
    Json metadata = Json::Object();

    void Describe(Fields& fields) {
        fields("objectName", objectName);
        fields("action", action);
        fields("timestamp", timestamp);
        fields("metadata", metadata);
    }
};

/// The body of a metric post.
struct VenueMetricsPayload {
    std::vector<VenueMetricPayload> metrics;

    void Describe(Fields& fields) { fields("metrics", metrics); }
};

}  // namespace Orvane::PlatformV2

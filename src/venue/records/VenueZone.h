#pragma once

#include "venue/records/VenueData.h"

namespace Orvane::PlatformV2 {

/// A circle on the map. Degrees and metres.
struct VenueZone final : VenueData {
    std::string projectId;
    std::string name;
    std::string description;
    float latitude = 0;
    float longitude = 0;
    float radius = 0;
    std::string geohash;
    std::vector<std::string> tags;

    std::string ToString() const override;

    void Describe(Fields& fields) {
        VenueData::Describe(fields);
        fields("projectId", projectId);
        fields("name", name);
        fields("description", description);
        fields("latitude", latitude);
        fields("longitude", longitude);
        fields("radius", radius);
        fields("geohash", geohash);
        fields("tags", tags);
    }
};

}  // namespace Orvane::PlatformV2

#pragma once

#include "venue/records/VenueData.h"

namespace Orvane::PlatformV2 {

/// A spot of the venue at which an experience may appear. Degrees and metres.
struct VenueSpawnLocation final : VenueData {
    std::string experienceId;
    float latitude = 0;
    float longitude = 0;
    float altitude = 0;
    float heading = 0;
    std::string geohash;
    std::string name;

    std::string ToString() const override;

    void Describe(Fields& fields) {
        VenueData::Describe(fields);
        fields("experienceId", experienceId);
        fields("latitude", latitude);
        fields("longitude", longitude);
        fields("altitude", altitude);
        fields("heading", heading);
        fields("geohash", geohash);
        fields("name", name);
    }
};

}  // namespace Orvane::PlatformV2

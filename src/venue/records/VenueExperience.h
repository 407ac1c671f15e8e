#pragma once

#include "venue/records/VenueSpawnLocation.h"

namespace Orvane::PlatformV2 {

struct VenueExperience final : VenueData {
    std::string name;
    std::string projectId;
    std::string description;
    std::vector<std::string> tags;
    std::vector<std::string> variations;
    std::vector<VenueSpawnLocation> spawnLocations;

    std::string ToString() const override;

    void Describe(Fields& fields) {
        VenueData::Describe(fields);
        fields("name", name);
        fields("projectId", projectId);
        fields("description", description);
        fields("tags", tags);
        fields("variations", variations);
        fields("spawnLocations", spawnLocations);
    }
};

}  // namespace Orvane::PlatformV2

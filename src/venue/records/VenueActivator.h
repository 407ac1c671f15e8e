#pragma once

#include "venue/records/VenueSpawnLocation.h"

namespace Orvane::PlatformV2 {

/// Ties an experience to a zone, a schedule and a spawn location.
struct VenueActivator final : VenueData {
    std::string projectId;
    std::string experienceId;
    std::string activationContentId;
    std::string scheduleId;
    std::string zoneId;
    std::string spawnLocationId;
    std::string variation;
    std::vector<std::string> tags;
    std::string zoneName;
    std::string activationContentName;
    std::string scheduleName;
    std::string experienceName;
    VenueSpawnLocation spawnLocation;

    std::string ToString() const override;

    void Describe(Fields& fields) {
        VenueData::Describe(fields);
        fields("projectId", projectId);
        fields("experienceId", experienceId);
        fields("activationContentId", activationContentId);
        fields("scheduleId", scheduleId);
        fields("zoneId", zoneId);
        fields("spawnLocationId", spawnLocationId);
        fields("variation", variation);
        fields("tags", tags);
        fields("zoneName", zoneName);
        fields("activationContentName", activationContentName);
        fields("scheduleName", scheduleName);
        fields("experienceName", experienceName);
        fields("spawnLocation", spawnLocation);
    }
};

}  // namespace Orvane::PlatformV2

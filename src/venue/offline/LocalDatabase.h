#pragma once

#include "venue/offline/OfflineDatabase.h"

namespace Orvane::PlatformV2::Request {

/// The fixture data that ships with the module, below "VenueFixtures" in the resources.
class LocalDatabase final : public OfflineDatabase {
public:
    LocalDatabase();

    // Each is a whole envelope, as the gateway lists that collection.
    const std::string ExperienceData;
    const std::string ZoneData;
    const std::string ActivatorData;
    const std::string ScheduleData;
    const std::string AssetData;

    const std::vector<VenueZone> VenueZones;
    const std::vector<VenueActivator> VenueActivators;
    const std::vector<VenueSchedule> VenueSchedules;
    const std::vector<VenueAsset> VenueAssets;
    const std::vector<VenueExperience> VenueExperiences;

private:
    Collections GetCollections() const override;
};

}  // namespace Orvane::PlatformV2::Request

#pragma once

#include "venue/offline/OfflineDatabase.h"

namespace Orvane::PlatformV2 {

/// The records of a venue as a settings asset. A record's `customDataString`, where it has one, becomes its
/// `customData` as the asset loads.
class VenueDatabase final : public Request::OfflineDatabase {
public:
    std::vector<VenueExperience> venueExperiences;
    std::vector<VenueZone> venueZones;
    std::vector<VenueActivator> venueActivators;
    std::vector<VenueSchedule> venueSchedules;
    std::vector<VenueAsset> venueAssets;

    void Describe(Fields& fields);

private:
    Collections GetCollections() const override;
};

}  // namespace Orvane::PlatformV2

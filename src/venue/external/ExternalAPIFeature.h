#pragma once

#include "venue/external/ExternalAPIFeatureSettings.h"
#include "venue/records/VenueMetricPayload.h"
#include "venue/records/VenueMetricResponse.h"
#include "venue/request/APIFrontEnd.h"

namespace Orvane::PlatformV2 {

/// A template's way to the platform's signed public API.
///
/// Each call sends its request at once, and ends in a later frame in exactly one of its callbacks, or in neither
/// when this component is gone by then. A call throws when the settings are missing or their key is unusable.
class ExternalAPIFeature final : public APIFrontEnd<ExternalAPIFeatureSettings> {
public:
    void GetVenueExperiences(SuccessCallback<std::vector<VenueExperience>> success, FailureCallback failure);
    void GetVenueExperienceById(std::string_view experienceId, SuccessCallback<VenueExperience> success,
                                FailureCallback failure);
    void GetVenueZoneById(std::string_view zoneId, SuccessCallback<VenueZone> success, FailureCallback failure);
    void GetVenueActivatorById(std::string_view activatorId, SuccessCallback<VenueActivator> success,
                               FailureCallback failure);
    void GetVenueScheduleById(std::string_view scheduleId, SuccessCallback<VenueSchedule> success,
                              FailureCallback failure);
    void GetVenueAssetById(std::string_view assetId, SuccessCallback<VenueAsset> success, FailureCallback failure);
    void PostVenueMetric(const VenueMetricPayload& payload, SuccessCallback<VenueMetricResponse> success,
                         FailureCallback failure);

private:
    template <class T>
    void Get(const std::string& path, SuccessCallback<T> success, FailureCallback failure);
};

}  // namespace Orvane::PlatformV2

#pragma once

#include "venue/assets/IVenueAssetService.h"
#include "venue/internal/InternalAPIFeatureSettings.h"
#include "venue/records/GeoJSON.h"
#include "venue/records/VenueProject.h"
#include "venue/records/VenueSpatialCapture.h"
#include "venue/request/APIFrontEnd.h"
#include "venue/request/IVenueAPIRequestHandler.h"

namespace Orvane::PlatformV2 {

/// The way to the platform's gateway, which its own tools use with a bearer token.
///
/// Each call ends in a later frame in exactly one of its callbacks, or in neither when this component is gone by
/// then. A call throws when the settings are missing.
class InternalAPIFeature final : public APIFrontEnd<InternalAPIFeatureSettings> {
public:
    void GetVenueProjectsByUserId(std::string_view userId, SuccessCallback<std::vector<VenueProject>> success,
                                  FailureCallback failure);
    void GetVenueExperiences(SuccessCallback<std::vector<VenueExperience>> success, FailureCallback failure);
    void GetVenueExperienceById(std::string_view experienceId, SuccessCallback<VenueExperience> success,
                                FailureCallback failure);
    void GetVenueZones(SuccessCallback<std::vector<VenueZone>> success, FailureCallback failure);
    void GetVenueZoneById(std::string_view zoneId, SuccessCallback<VenueZone> success, FailureCallback failure);
    void GetVenueActivators(SuccessCallback<std::vector<VenueActivator>> success, FailureCallback failure);
    void GetVenueActivatorById(std::string_view activatorId, SuccessCallback<VenueActivator> success,
                               FailureCallback failure);
    void GetVenueSchedules(SuccessCallback<std::vector<VenueSchedule>> success, FailureCallback failure);
    void GetVenueScheduleById(std::string_view scheduleId, SuccessCallback<VenueSchedule> success,
                              FailureCallback failure);
    void GetVenueAssets(std::string_view orgId, SuccessCallback<std::vector<VenueAsset>> success,
                        FailureCallback failure);
    void GetVenueAssetById(std::string_view assetId, SuccessCallback<VenueAsset> success, FailureCallback failure);
    void GetSpatialCaptureByProjectId(std::string_view projectId,
                                      SuccessCallback<std::vector<VenueSpatialCapture>> success,
                                      FailureCallback failure);

    // These three go to the web even when the settings say offline.

    void CreateNewSpatialCapturesEntry(const std::string& scanName, const std::string& description,
                                       const std::vector<std::string>& tags, const GeoJSON& geoJson,
                                       const std::optional<std::string>& precursorSpatialCaptureId,
                                       SuccessCallback<VenueAsset> success, FailureCallback failure);
    void PatchExperienceCustomData(std::string_view experienceId, const Json& customData,
                                   SuccessCallback<VenueExperience> success, FailureCallback failure);
    void ArchiveSpatialCapture(std::string_view spatialCaptureId, SuccessCallback<VenueSpatialCapture> success,
                               FailureCallback failure);

    /// There from waking on. Once this component is gone, its look-ups fail.
    std::shared_ptr<FileManagement::IVenueAssetService> GetVenueAssetService() const { return _venueAssetService; }

private:
    void Awake() override;

    Request::HandlerPtr CreateRequest(const std::string& url);

    template <class T>
    void Get(const std::string& path, SuccessCallback<T> success, FailureCallback failure);
    template <class T>
    void Patch(const std::string& path, std::string body, SuccessCallback<T> success, FailureCallback failure);

    std::shared_ptr<FileManagement::IVenueAssetService> _venueAssetService;
};

}  // namespace Orvane::PlatformV2

#include "venue/internal/InternalAPIFeature.h"

#include "engine/net/Url.h"
#include "venue/assets/InternalVenueAssetService.h"
#include "venue/internal/GatewayCalls.h"
#include "venue/internal/InternalHandlers.h"
#include "venue/request/RequestHandler.h"

namespace Orvane::PlatformV2 {

using namespace Internal;
using Request::RequestHandler::MakeRequest;

namespace {

std::string OfProject(std::string_view collection, std::string_view projectId) {
    return GatewayPath(collection) + "?projectId=" + EscapeUrl(projectId);
}

}  // namespace

void InternalAPIFeature::Awake() {
    _venueAssetService =
        std::make_shared<FileManagement::InternalVenueAssetService>(Bind(this, &InternalAPIFeature::GetVenueAssetById));
}

Request::HandlerPtr InternalAPIFeature::CreateRequest(const std::string& url) {
    if (CheckedSettings(settings).localDatabaseEnabled) {
        return Request::CreateOfflineHandler<InternalAPIScriptableDataRequestHandler, InternalAPILocalRequestHandler>(
            *settings, _localDatabase, url);
    }
    return std::make_unique<InternalAPIWebRequestHandler>(settings->apiServer + url, settings->accessToken);
}

template <class T>
void InternalAPIFeature::Get(const std::string& path, SuccessCallback<T> success, FailureCallback failure) {
    StartTask(MakeRequest(CreateRequest(path), success, failure));
}

template <class T>
void InternalAPIFeature::Patch(const std::string& path, std::string body, SuccessCallback<T> success,
                               FailureCallback failure) {
    StartTask(MakeRequest(CreatePatchHandler(path, CheckedSettings(settings), std::move(body)), success, failure));
}

void InternalAPIFeature::GetVenueProjectsByUserId(std::string_view userId,
                                                  SuccessCallback<std::vector<VenueProject>> success,
                                                  FailureCallback failure) {
    Get("/gw/v1/projects?userId=" + EscapeUrl(userId), success, failure);
}

void InternalAPIFeature::GetVenueExperiences(SuccessCallback<std::vector<VenueExperience>> success,
                                             FailureCallback failure) {
    Get(OfProject("experiences", CheckedSettings(settings).projectId), success, failure);
}

void InternalAPIFeature::GetVenueExperienceById(std::string_view experienceId, SuccessCallback<VenueExperience> success,
                                                FailureCallback failure) {
    Get(GatewayPath("experiences", experienceId), success, failure);
}

void InternalAPIFeature::GetVenueZones(SuccessCallback<std::vector<VenueZone>> success, FailureCallback failure) {
    Get(OfProject("zones", CheckedSettings(settings).projectId), success, failure);
}

void InternalAPIFeature::GetVenueZoneById(std::string_view zoneId, SuccessCallback<VenueZone> success,
                                          FailureCallback failure) {
    Get(GatewayPath("zones", zoneId), success, failure);
}

void InternalAPIFeature::GetVenueActivators(SuccessCallback<std::vector<VenueActivator>> success,
                                            FailureCallback failure) {
    Get(OfProject("activators", CheckedSettings(settings).projectId), success, failure);
}

void InternalAPIFeature::GetVenueActivatorById(std::string_view activatorId, SuccessCallback<VenueActivator> success,
                                               FailureCallback failure) {
    Get(GatewayPath("activators", activatorId), success, failure);
}

void InternalAPIFeature::GetVenueSchedules(SuccessCallback<std::vector<VenueSchedule>> success,
                                           FailureCallback failure) {
    Get(OfProject("schedules", CheckedSettings(settings).projectId), success, failure);
}

void InternalAPIFeature::GetVenueScheduleById(std::string_view scheduleId, SuccessCallback<VenueSchedule> success,
                                              FailureCallback failure) {
    Get(GatewayPath("schedules", scheduleId), success, failure);
}

void InternalAPIFeature::GetVenueAssets(std::string_view orgId, SuccessCallback<std::vector<VenueAsset>> success,
                                        FailureCallback failure) {
    Get(GatewayPath("assets") + "?orgId=" + EscapeUrl(orgId), success, failure);
}

void InternalAPIFeature::GetVenueAssetById(std::string_view assetId, SuccessCallback<VenueAsset> success,
                                           FailureCallback failure) {
    Get(GatewayPath("assets", assetId), success, failure);
}

void InternalAPIFeature::GetSpatialCaptureByProjectId(std::string_view projectId,
                                                      SuccessCallback<std::vector<VenueSpatialCapture>> success,
                                                      FailureCallback failure) {
    Get(OfProject("spatial_captures", projectId), success, failure);
}

void InternalAPIFeature::CreateNewSpatialCapturesEntry(const std::string& scanName, const std::string& description,
                                                       const std::vector<std::string>& tags, const GeoJSON& geoJson,
                                                       const std::optional<std::string>& precursorSpatialCaptureId,
                                                       SuccessCallback<VenueAsset> success, FailureCallback failure) {
    const std::string body =
        NewCaptureBody(CheckedSettings(settings), scanName, description, tags, geoJson, precursorSpatialCaptureId);
    StartTask(MakeRequest(CreatePostHandler(GatewayPath("spatial_captures"), *settings, body), success, failure));
}

void InternalAPIFeature::PatchExperienceCustomData(std::string_view experienceId, const Json& customData,
                                                   SuccessCallback<VenueExperience> success, FailureCallback failure) {
    Patch(GatewayPath("experiences", experienceId), PatchBody("customData", customData), success, failure);
}

void InternalAPIFeature::ArchiveSpatialCapture(std::string_view spatialCaptureId,
                                               SuccessCallback<VenueSpatialCapture> success, FailureCallback failure) {
    Patch(GatewayPath("spatial_captures", spatialCaptureId), PatchBody("isArchived", true), success, failure);
}

}  // namespace Orvane::PlatformV2

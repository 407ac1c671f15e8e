#include "venue/external/ExternalAPIFeature.h"

#include "venue/external/ExternalHandlers.h"
#include "venue/external/PublicPaths.h"
#include "venue/request/RequestHandler.h"

namespace Orvane::PlatformV2 {

using namespace External;
using Request::RequestHandler::MakeRequest;

template <class T>
void ExternalAPIFeature::Get(const std::string& path, SuccessCallback<T> success, FailureCallback failure) {
    StartTask(MakeRequest<T>(CreateGetHandler(path, CheckedSettings(settings), _localDatabase), success, failure));
}

void ExternalAPIFeature::GetVenueExperiences(SuccessCallback<std::vector<VenueExperience>> success,
                                             FailureCallback failure) {
    Get(PublicPaths::Experiences, success, failure);
}

void ExternalAPIFeature::GetVenueExperienceById(std::string_view experienceId, SuccessCallback<VenueExperience> success,
                                                FailureCallback failure) {
    Get(PublicPaths::Experience(experienceId), success, failure);
}

void ExternalAPIFeature::GetVenueZoneById(std::string_view zoneId, SuccessCallback<VenueZone> success,
                                          FailureCallback failure) {
    Get(PublicPaths::Zone(zoneId), success, failure);
}

void ExternalAPIFeature::GetVenueActivatorById(std::string_view activatorId, SuccessCallback<VenueActivator> success,
                                               FailureCallback failure) {
    Get(PublicPaths::Activator(activatorId), success, failure);
}

void ExternalAPIFeature::GetVenueScheduleById(std::string_view scheduleId, SuccessCallback<VenueSchedule> success,
                                              FailureCallback failure) {
    Get(PublicPaths::Schedule(scheduleId), success, failure);
}

void ExternalAPIFeature::GetVenueAssetById(std::string_view assetId, SuccessCallback<VenueAsset> success,
                                           FailureCallback failure) {
    Get(PublicPaths::Asset(assetId), success, failure);
}

void ExternalAPIFeature::PostVenueMetric(const VenueMetricPayload& payload,
                                         SuccessCallback<VenueMetricResponse> success, FailureCallback failure) {
    const std::string body = ToJsonText(VenueMetricsPayload{.metrics = {payload}});
    StartTask(MakeRequest<VenueMetricResponse>(
        CreatePostHandler(PublicPaths::Metrics, body, CheckedSettings(settings), _localDatabase), success, failure));
}

}  // namespace Orvane::PlatformV2

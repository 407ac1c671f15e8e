#include "venue/external/ExternalAPICoroutineFeature.h"

#include "venue/external/PublicPaths.h"

namespace Orvane::PlatformV2 {

using namespace External;

RequestPtr<VenueExperience> ExternalAPICoroutineFeature::GetVenueExperienceById(std::string_view experienceId) {
    return CreateRequest<VenueExperience>(PublicPaths::Experience(experienceId));
}

RequestPtr<VenueZone> ExternalAPICoroutineFeature::GetVenueZoneById(std::string_view zoneId) {
    return CreateRequest<VenueZone>(PublicPaths::Zone(zoneId));
}

RequestPtr<VenueActivator> ExternalAPICoroutineFeature::GetVenueActivatorById(std::string_view activatorId) {
    return CreateRequest<VenueActivator>(PublicPaths::Activator(activatorId));
}

RequestPtr<VenueSchedule> ExternalAPICoroutineFeature::GetVenueScheduleById(std::string_view scheduleId) {
    return CreateRequest<VenueSchedule>(PublicPaths::Schedule(scheduleId));
}

RequestPtr<VenueAsset> ExternalAPICoroutineFeature::GetVenueAssetById(std::string_view assetId) {
    return CreateRequest<VenueAsset>(PublicPaths::Asset(assetId));
}

RequestPtr<VenueMetricResponse> ExternalAPICoroutineFeature::PostVenueMetric(const VenueMetricPayload& payload) {
    return CreatePost<VenueMetricResponse>(PublicPaths::Metrics, ToJsonText(VenueMetricsPayload{.metrics = {payload}}));
}

}  // namespace Orvane::PlatformV2

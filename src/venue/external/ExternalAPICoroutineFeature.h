#pragma once

#include "venue/external/ExternalHandlers.h"
#include "venue/records/VenueMetricPayload.h"
#include "venue/records/VenueMetricResponse.h"
#include "venue/request/APIFrontEnd.h"
#include "venue/request/VenueAPIRequest.h"

namespace Orvane::PlatformV2 {

/// The public API for callers that run their requests themselves: each call gives one that is not sent yet.
class ExternalAPICoroutineFeature final : public APIFrontEnd<ExternalAPIFeatureSettings> {
public:
    RequestPtr<VenueExperience> GetVenueExperienceById(std::string_view experienceId);
    RequestPtr<VenueZone> GetVenueZoneById(std::string_view zoneId);
    RequestPtr<VenueActivator> GetVenueActivatorById(std::string_view activatorId);
    RequestPtr<VenueSchedule> GetVenueScheduleById(std::string_view scheduleId);
    RequestPtr<VenueAsset> GetVenueAssetById(std::string_view assetId);
    RequestPtr<VenueMetricResponse> PostVenueMetric(const VenueMetricPayload& payload);

    template <class T>
    RequestPtr<T> CreateRequest(const std::string& url) {
        return std::make_unique<Request::VenueAPIRequest<T>>(
            External::CreateGetHandler(url, CheckedSettings(settings), _localDatabase));
    }

    template <class T>
    RequestPtr<T> CreatePost(const std::string& url, const std::string& payload) {
        return std::make_unique<Request::VenueAPIRequest<T>>(
            External::CreatePostHandler(url, payload, CheckedSettings(settings), _localDatabase));
    }
};

}  // namespace Orvane::PlatformV2

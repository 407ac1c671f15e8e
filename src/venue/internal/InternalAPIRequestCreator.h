#pragma once

#include "venue/internal/GatewayCalls.h"
#include "venue/records/VenueSpatialCapture.h"
#include "venue/request/VenueAPIRequest.h"

/// Unsent writes to the gateway, for callers that run their requests themselves.
namespace Orvane::PlatformV2::InternalAPIRequestCreator {

RequestPtr<VenueSpatialCapture> CreateNewSpatialCapturesEntry(
    const std::string& scanName, const std::string& description, const std::vector<std::string>& tags,
    const GeoJSON& geoJson, const std::optional<std::string>& precursorSpatialCaptureId,
    const InternalAPIFeatureSettings& settings);
RequestPtr<VenueExperience> PatchExperienceCustomData(std::string_view experienceId, const Json& customData,
                                                      const InternalAPIFeatureSettings& settings);

/// A POST.
template <class T>
RequestPtr<T> CreateRequest(const std::string& url, const InternalAPIFeatureSettings& settings, std::string jsonBytes) {
    return std::make_unique<Request::VenueAPIRequest<T>>(
        Internal::CreatePostHandler(url, settings, std::move(jsonBytes)));
}

template <class T>
RequestPtr<T> CreatePatchRequest(const std::string& url, const InternalAPIFeatureSettings& settings,
                                 std::string jsonBytes) {
    return std::make_unique<Request::VenueAPIRequest<T>>(
        Internal::CreatePatchHandler(url, settings, std::move(jsonBytes)));
}

}  // namespace Orvane::PlatformV2::InternalAPIRequestCreator

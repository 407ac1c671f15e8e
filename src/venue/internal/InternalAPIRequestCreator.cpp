#include "venue/internal/InternalAPIRequestCreator.h"

namespace Orvane::PlatformV2::InternalAPIRequestCreator {

using namespace Internal;

RequestPtr<VenueSpatialCapture> CreateNewSpatialCapturesEntry(
    const std::string& scanName, const std::string& description, const std::vector<std::string>& tags,
    const GeoJSON& geoJson, const std::optional<std::string>& precursorSpatialCaptureId,
    const InternalAPIFeatureSettings& settings) {
    return CreateRequest<VenueSpatialCapture>(
        GatewayPath("spatial_captures"), settings,
        NewCaptureBody(settings, scanName, description, tags, geoJson, precursorSpatialCaptureId));
}

RequestPtr<VenueExperience> PatchExperienceCustomData(std::string_view experienceId, const Json& customData,
                                                      const InternalAPIFeatureSettings& settings) {
    return CreatePatchRequest<VenueExperience>(GatewayPath("experiences", experienceId), settings,
                                               PatchBody("customData", customData));
}

}  // namespace Orvane::PlatformV2::InternalAPIRequestCreator

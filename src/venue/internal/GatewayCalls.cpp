#include "venue/internal/GatewayCalls.h"

#include "engine/net/Url.h"
#include "venue/internal/InternalHandlers.h"
#include "venue/records/PostVenueSpatialCaptureBodyDTO.h"
#include "venue/records/VenueSpatialCapture.h"

namespace Orvane::PlatformV2::Internal {

std::string GatewayPath(std::string_view collection) {
    return fmt::format("/gw/v2/venue/{}", collection);
}

std::string GatewayPath(std::string_view collection, std::string_view id) {
    return GatewayPath(collection) + '/' + EscapeUrl(id);
}

Request::HandlerPtr CreatePostHandler(const std::string& path, const InternalAPIFeatureSettings& settings,
                                      std::string json) {
    return std::make_unique<InternalAPIWebRequestPostHandler>(settings.apiServer + path, settings.accessToken,
                                                              std::move(json));
}

Request::HandlerPtr CreatePatchHandler(const std::string& path, const InternalAPIFeatureSettings& settings,
                                       std::string json) {
    return std::make_unique<InternalAPIWebRequestPatchHandler>(settings.apiServer + path, settings.accessToken,
                                                               std::move(json));
}

std::string NewCaptureBody(const InternalAPIFeatureSettings& settings, const std::string& scanName,
                           const std::string& description, const std::vector<std::string>& tags, const GeoJSON& geoJson,
                           const std::optional<std::string>& precursorSpatialCaptureId) {
    return ToJsonText(PostVenueSpatialCaptureBodyDTO(settings.projectId, scanName, description,
                                                     std::string(VisualLocalizationCapture), geoJson, tags,
                                                     precursorSpatialCaptureId));
}

std::string PatchBody(std::string field, Json value) {
    return Json::Object({{std::move(field), std::move(value)}}).ToString(Json::Layout::Indented);
}

}  // namespace Orvane::PlatformV2::Internal

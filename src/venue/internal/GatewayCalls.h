#pragma once

#include "venue/internal/InternalAPIFeatureSettings.h"
#include "venue/records/GeoJSON.h"
#include "venue/request/IVenueAPIRequestHandler.h"

namespace Orvane::PlatformV2::Internal {

/// The path of a collection of the gateway, and of one record of it.
std::string GatewayPath(std::string_view collection);
std::string GatewayPath(std::string_view collection, std::string_view id);

// Writes have no offline form: these are always web handlers.

Request::HandlerPtr CreatePostHandler(const std::string& path, const InternalAPIFeatureSettings& settings,
                                      std::string json);
Request::HandlerPtr CreatePatchHandler(const std::string& path, const InternalAPIFeatureSettings& settings,
                                       std::string json);

/// The body that registers a scan with the settings' project.
std::string NewCaptureBody(const InternalAPIFeatureSettings& settings, const std::string& scanName,
                           const std::string& description, const std::vector<std::string>& tags, const GeoJSON& geoJson,
                           const std::optional<std::string>& precursorSpatialCaptureId);
/// The body that changes one field of a record.
std::string PatchBody(std::string field, Json value);

}  // namespace Orvane::PlatformV2::Internal

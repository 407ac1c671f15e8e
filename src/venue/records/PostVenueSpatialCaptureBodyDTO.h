#pragma once

#include "venue/records/GeoJSON.h"

namespace Orvane::PlatformV2 {

/// The body of the request that registers a new spatial capture.
struct PostVenueSpatialCaptureBodyDTO {
    /// The name serves as the original file name too.
    PostVenueSpatialCaptureBodyDTO(std::string project, std::string scanName, std::string scanDescription,
                                   std::string type, GeoJSON place, std::vector<std::string> scanTags,
                                   std::optional<std::string> precursorId)
        : projectId(std::move(project)),
          name(std::move(scanName)),
          description(std::move(scanDescription)),
          spatialCaptureType(std::move(type)),
          originalFileName(name),
          geoJSON(std::move(place)),
          tags(std::move(scanTags)),
          precursorSpatialCaptureId(std::move(precursorId)) {}

    std::string projectId;
    std::string name;
    std::string description;
    std::string spatialCaptureType;
    std::string originalFileName;
    GeoJSON geoJSON;
    std::vector<std::string> tags;
    std::optional<std::string> precursorSpatialCaptureId;

    std::string ToString() const;

    void Describe(Fields& fields) {
        fields("projectId", projectId);
        fields("name", name);
        fields("description", description);
        fields("spatialCaptureType", spatialCaptureType);
        fields("originalFileName", originalFileName);
        fields("geoJSON", geoJSON);
        fields("tags", tags);
        fields("precursorSpatialCaptureId", precursorSpatialCaptureId);
    }
};

}  // namespace Orvane::PlatformV2

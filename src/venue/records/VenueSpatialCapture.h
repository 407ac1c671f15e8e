#pragma once

#include "venue/records/VenueData.h"

namespace Orvane::PlatformV2 {

inline constexpr std::string_view VisualLocalizationCapture = "visualLocalizationV1";

struct VenueSpatialCaptureOutput {
    std::string type;
    std::string assetId;

    void Describe(Fields& fields) {
        fields("type", type);
        fields("assetId", assetId);
    }
};

/// A scan of a place, and what the platform has made of it.
struct VenueSpatialCapture final : VenueData {
    std::string projectId;
    std::string name;
    std::string description;
    std::string spatialCaptureType{VisualLocalizationCapture};
    std::vector<std::string> tags;
    std::string status;
    std::string signedUrl;
    std::vector<VenueSpatialCaptureOutput> outputs;
    int revisionNumber = 0;
    std::vector<std::string> precursorSpatialCaptureIds;

    std::string ToString() const override;

    void Describe(Fields& fields) {
        VenueData::Describe(fields);
        fields("projectId", projectId);
        fields("name", name);
        fields("description", description);
        fields("spatialCaptureType", spatialCaptureType);
        fields("tags", tags);
        fields("status", status);
        fields("signedUrl", signedUrl);
        fields("outputs", outputs);
        fields("revisionNumber", revisionNumber);
        fields("precursorSpatialCaptureIds", precursorSpatialCaptureIds);
    }
};

}  // namespace Orvane::PlatformV2

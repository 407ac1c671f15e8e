#pragma once

#include "venue/records/VenueData.h"

namespace Orvane::PlatformV2 {

/// A file that can be downloaded.
struct VenueAsset final : VenueData {
    std::string file;
    std::string type;
    std::string orgId;
    /// Whoever has this address can download the file.
    std::string signedUrl;

    std::string ToString() const override;

    void Describe(Fields& fields) {
        VenueData::Describe(fields);
        fields("file", file);
        fields("type", type);
        fields("orgId", orgId);
        fields("signedUrl", signedUrl);
    }
};

}  // namespace Orvane::PlatformV2

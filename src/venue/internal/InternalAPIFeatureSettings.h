#pragma once

#include "venue/request/APISettings.h"

namespace Orvane::PlatformV2 {

/// Only reads are ever answered offline.
struct InternalAPIFeatureSettings : APISettings {
    /// The bearer token of every request.
    std::string accessToken;

    void Describe(Fields& fields) {
        fields("accessToken", accessToken);
        APISettings::Describe(fields);
    }
};

}  // namespace Orvane::PlatformV2

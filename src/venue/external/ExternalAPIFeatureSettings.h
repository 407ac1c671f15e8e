#pragma once

#include "venue/request/APISettings.h"

namespace Orvane::PlatformV2 {

struct ExternalAPIFeatureSettings : APISettings {
    /// The API key, a comma and the API secret, in Base64.
    std::string applicationKey;

    void Describe(Fields& fields) {
        fields("applicationKey", applicationKey);
        APISettings::Describe(fields);
    }
};

}  // namespace Orvane::PlatformV2

#pragma once

#include "venue/Prelude.h"

namespace Orvane::PlatformV2 {

struct OAuthFeatureSettings {
    std::string clientId;
    std::string oAuthTokenURL;
    std::string oAuthTokenAudience;
    std::string authorizeURL;
    std::string authorizeAudience;
    /// Its scheme tells the login's deep link from others.
    std::string deepLinkRedirectUrl;
    /// Seconds to wait for a usable token once the code has been exchanged.
    float deepLinkTimeOut = 300;

    void Describe(Fields& fields) {
        fields("clientId", clientId);
        fields("oAuthTokenURL", oAuthTokenURL);
        fields("oAuthTokenAudience", oAuthTokenAudience);
        fields("authorizeURL", authorizeURL);
        fields("authorizeAudience", authorizeAudience);
        fields("deepLinkRedirectUrl", deepLinkRedirectUrl);
        fields("deepLinkTimeOut", deepLinkTimeOut);
    }
};

}  // namespace Orvane::PlatformV2

#pragma once

#include "venue/oauth/IOAuthHandler.h"
#include "venue/oauth/PKCE.h"

namespace Orvane::PlatformV2::OAuth {

/// Logs in through the system's browser, which brings the code back in a deep link. It waits for that without a
/// limit. A login that begins while another still waits takes its place, and the two end together.
class DeviceOAuthHandler final : public IOAuthHandler, public Object {
public:
    DeviceOAuthHandler(Asset<OAuthFeatureSettings> settings, SuccessCallback<VenueOAuthToken> successCallback,
                       FailureCallback failureCallback);

    Task GetOAuthToken() override;

    bool HasCode() const { return !_code.empty(); }
    /// Opens the authorize page with a new challenge, and listens for its deep link.
    void GetAuthorizationCode();
    /// Passes over a link that is not of the redirect's scheme.
    void OnDeepLinkActivated(const std::string& url);
    /// Exchanges a code of the latest challenge. An answer that is no token throws `InvalidDataError`.
    Task RequestOAuthToken(std::string code, SuccessCallback<VenueOAuthToken> successCallback,
                           FailureCallback failureCallback);

private:
    Asset<OAuthFeatureSettings> _settings;
    SuccessCallback<VenueOAuthToken> _successCallback;
    FailureCallback _failureCallback;
    PKCE _pkce;
    std::string _code;
    /// Why the deep link brought no code.
    std::string _refusal;
};

}  // namespace Orvane::PlatformV2::OAuth

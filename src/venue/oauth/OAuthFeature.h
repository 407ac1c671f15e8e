#pragma once

#include "ar/AbstractFeature.h"
#include "venue/oauth/IOAuthHandler.h"

namespace Orvane::PlatformV2 {

/// Logs the user in at an OAuth 2.0 server, with the authorization-code grant and PKCE. The token is kept only in
/// memory, until `Reset`; its expiry is not counted down.
class OAuthFeature final : public AR::AbstractFeature {
public:
    void Describe(Fields& fields) override { fields("settings", settings); }

    /// Logs in unless that is done, then sets and logs `Status`. It fails with `NullReferenceError` if this component
    /// is destroyed meanwhile.
    Task Authorize();
    bool Authorized() const;
    const std::string& GetAccessToken() const { return _oauthToken.access_token; }
    void Reset();

    void OnReceiveOAuthToken(OAuth::VenueOAuthToken token) { _oauthToken = std::move(token); }
    void OnRequestOAuthTokenError(const std::string& error) { _error = error; }

    Asset<OAuthFeatureSettings> settings;
    /// How the last login ended.
    std::string Status;

private:
    void Awake() override;

    std::string Outcome() const;

    std::string _error;
    OAuth::VenueOAuthToken _oauthToken;
    std::unique_ptr<OAuth::IOAuthHandler> _oAuthHandler;
};

}  // namespace Orvane::PlatformV2

/*
 * Runs a login for the component: Awake builds the handler with callbacks that store the token or
 * the error, Authorize awaits the handler and then watches those two fields, and Outcome turns
 * them into Status. Awake must have run before Authorize.
 */
#include "venue/oauth/OAuthFeature.h"

namespace Orvane::PlatformV2 {

void OAuthFeature::Awake() {
    AR::Utils::CheckObject(settings, "Settings are null!");
    _oAuthHandler = OAuth::OAuthHandlerFactory::CreateOAuthHandler(
        settings, Bind(this, &OAuthFeature::OnReceiveOAuthToken), Bind(this, &OAuthFeature::OnRequestOAuthTokenError));
}

Task OAuthFeature::Authorize() {
    if (Authorized()) co_return;
    AR::Utils::CheckObject(_oAuthHandler, "_oAuthHandler");
    _error.clear();

    // The task may be another component's, and outlive this one.
    const Ref<OAuthFeature> self = this;
    co_await _oAuthHandler->GetOAuthToken();

    // The clock starts after the handler is done, so time spent in the browser does not count. A
    // token without a scope, for instance, is reported as timed out after the default 300 seconds.
    const float deadline = Time::Now() + self->settings->deepLinkTimeOut;
    co_await Until([&] { return self->Authorized() || !self->_error.empty() || Time::Now() > deadline; });
    Status = Outcome();
    Log::Info(Status);
}

bool OAuthFeature::Authorized() const {
    return !_oauthToken.access_token.empty() && !_oauthToken.id_token.empty() && !_oauthToken.scope.empty() &&
           !_oauthToken.token_type.empty() && _oauthToken.expires_in > 0;
}

void OAuthFeature::Reset() {
    _oauthToken = {};
    _error.clear();
    Status.clear();
}

std::string OAuthFeature::Outcome() const {
    if (Authorized()) return "Authorization Successful";
    return _error.empty() ? "Authorization Timed Out" : "Authorization Failed: " + _error;
}

}  // namespace Orvane::PlatformV2

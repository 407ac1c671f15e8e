/*
 * Carries out an authorization-code login: GetOAuthToken opens the authorize page, waits until
 * OnDeepLinkActivated has filled _code or _refusal, then posts the code for a token. The link
 * handler and the waiting coroutine meet in those two strings. The verifier in _pkce must stay the
 * same from the opening of the page until the token request is built, since the code is bound to
 * its challenge.
 */
#include "venue/oauth/DeviceOAuthHandler.h"

#include "ar/helpers/JsonHelpers.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Links.h"
#include "venue/request/MaskSecrets.h"

namespace Orvane::PlatformV2::OAuth {

namespace {

constexpr const char* FormType = "application/x-www-form-urlencoded";

VenueOAuthToken ReadToken(std::string_view answer) {
    try {
        return FromJsonText<VenueOAuthToken>(answer, AR::JsonHelpers::DefaultSerializerSettings);
    } catch (const InvalidDataError&) {
        throw InvalidDataError(Request::UnreadableJsonError(answer));
    }
}

}  // namespace

std::unique_ptr<IOAuthHandler> OAuthHandlerFactory::CreateOAuthHandler(Asset<OAuthFeatureSettings> settings,
                                                                       SuccessCallback<VenueOAuthToken> successCallback,
                                                                       FailureCallback failureCallback) {
    return std::make_unique<DeviceOAuthHandler>(std::move(settings), std::move(successCallback),
                                                std::move(failureCallback));
}

DeviceOAuthHandler::DeviceOAuthHandler(Asset<OAuthFeatureSettings> settings,
                                       SuccessCallback<VenueOAuthToken> successCallback,
                                       FailureCallback failureCallback)
    : _settings(std::move(settings)),
      _successCallback(std::move(successCallback)),
      _failureCallback(std::move(failureCallback)) {
    AR::Utils::CheckObject(_settings, "settings");
}

Task DeviceOAuthHandler::GetOAuthToken() {
    // No link could ever end the wait.
    if (SchemeOf(_settings->deepLinkRedirectUrl).empty())
        co_return _failureCallback("deepLinkRedirectUrl is not a URI");

    // Both must be empty before the page opens. A code or refusal left from an earlier login would
    // end the wait below at once.
    _code.clear();
    _refusal.clear();
    GetAuthorizationCode();

    const Ref<DeviceOAuthHandler> self = this;
    // Remembers which login this call belongs to, since a later call overwrites _pkce while this
    // one waits.
    const std::string challenge = _pkce.CodeChallenge;
    co_await Until([&] { return self->HasCode() || !self->_refusal.empty(); });

    // A newer login has replaced the challenge, and the code in _code is for that one. This call
    // ends without a callback, so that the code is exchanged once, by the newer call.
    if (challenge != _pkce.CodeChallenge) co_return;
    if (!HasCode()) co_return _failureCallback(_refusal);
    co_await RequestOAuthToken(_code, _successCallback, _failureCallback);
}

void DeviceOAuthHandler::GetAuthorizationCode() {
    _pkce.Init();
    // A page that has a query of its own takes ours after it, or its last value would swallow "response_type".
    const char joint = _settings->authorizeURL.find('?') == std::string::npos ? '?' : '&';
    const std::string url = fmt::format(
        "{}{}response_type=code&client_id={}&redirect_uri={}&scope={}&audience={}&code_challenge={}"
        "&code_challenge_method=S256",
        _settings->authorizeURL, joint, _settings->clientId, EscapeForm(_settings->deepLinkRedirectUrl),
        EscapeForm("openid profile email"), EscapeForm(_settings->authorizeAudience), _pkce.CodeChallenge);
    Log::Info("Authorize: url = {}", url);

    // Removing first keeps a single subscription when a login is started again before its link
    // came. Subscribing precedes the browser, so that a quick return is not missed.
    Global<DeepLinks>().activated.RemoveAll(this);
    Global<DeepLinks>().activated.Add(this, &DeviceOAuthHandler::OnDeepLinkActivated);
    CurrentPlatform().links->OpenInBrowser(url);
}

void DeviceOAuthHandler::OnDeepLinkActivated(const std::string& url) {
    if (SchemeOf(url) != SchemeOf(_settings->deepLinkRedirectUrl)) return;
    // One link settles the login, even one without a code. Links of another scheme return above
    // and leave the subscription in place.
    Global<DeepLinks>().activated.RemoveAll(this);

    _code = QueryValue(url, "code");
    if (HasCode()) return;
    // With "?code=abc" this is not reached and _refusal stays empty; with "?error=access_denied"
    // it becomes "access_denied". The fallback text matters because the waiting coroutine wakes
    // only when one of the two strings is filled.
    _refusal = QueryValue(url, "error");
    if (_refusal.empty()) _refusal = "The deep link holds no code";
}

Task DeviceOAuthHandler::RequestOAuthToken(std::string code, SuccessCallback<VenueOAuthToken> successCallback,
                                           FailureCallback failureCallback) {
    const HttpRequest request{
        .method = "POST",
        .url = _settings->oAuthTokenURL,
        .headers = {{"Content-Type", FormType}, {"content_type", FormType}},
        .body = EncodeForm({
            {"grant_type", "authorization_code"},
            {"client_id", _settings->clientId},
            {"code", code},
            {"audience", _settings->oAuthTokenAudience},
            {"redirect_uri", _settings->deepLinkRedirectUrl},
            {"code_verifier", _pkce.CodeVerifier},
        }),
    };
    const HttpResponse response = co_await WebRequest(request);
    // A failed request goes to the failure callback, whereas a successful one with an unreadable
    // body leaves through the exception of ReadToken.
    if (!response.Succeeded()) co_return failureCallback(response.error);
    successCallback(ReadToken(response.body));
}

}  // namespace Orvane::PlatformV2::OAuth

#pragma once

#include "venue/oauth/OAuthFeatureSettings.h"
#include "venue/oauth/VenueOAuthToken.h"

namespace Orvane::PlatformV2::OAuth {

class IOAuthHandler {
public:
    virtual ~IOAuthHandler() = default;

    /// Obtains a token, and reports through the callbacks that the handler was made with.
    virtual Task GetOAuthToken() = 0;
};

namespace OAuthHandlerFactory {

std::unique_ptr<IOAuthHandler> CreateOAuthHandler(Asset<OAuthFeatureSettings> settings,
                                                  SuccessCallback<VenueOAuthToken> successCallback,
                                                  FailureCallback failureCallback);

}  // namespace OAuthHandlerFactory

}  // namespace Orvane::PlatformV2::OAuth

/*
 * Pairs the JSON names of a token reply with members that start empty or zero, a state that
 * OAuthFeature::Authorized counts as not logged in.
 */
#pragma once

#include "venue/Prelude.h"

namespace Orvane::PlatformV2::OAuth {

/// The token endpoint's answer.
struct VenueOAuthToken {
    std::string access_token;
    std::string id_token;
    std::string scope;
    std::string token_type;
    /// Seconds.
    float expires_in = 0;

    void Describe(Fields& fields) {
        fields("access_token", access_token);
        fields("id_token", id_token);
        fields("scope", scope);
        fields("token_type", token_type);
        fields("expires_in", expires_in);
    }
};

}  // namespace Orvane::PlatformV2::OAuth

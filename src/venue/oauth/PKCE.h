#pragma once

#include "engine/net/Crypto.h"

namespace Orvane::PlatformV2::OAuth {

/// The proof key of one login (RFC 7636, method S256). The challenge is public; the verifier is a secret.
struct PKCE {
    std::string CodeVerifier;
    std::string CodeChallenge;

    void Init() {
        CodeVerifier = GenerateCodeVerifier();
        CodeChallenge = GenerateCodeChallenge(CodeVerifier);
    }

    static std::string GenerateCodeVerifier() { return Engine::ToBase64Url(Engine::RandomBytes(32)); }

    static std::string GenerateCodeChallenge(std::string_view codeVerifier) {
        return Engine::ToBase64Url(Engine::Sha256(codeVerifier));
    }
};

}  // namespace Orvane::PlatformV2::OAuth

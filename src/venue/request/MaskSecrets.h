#pragma once

#include <string>
#include <string_view>

namespace Orvane::PlatformV2::Request {

/// A server's answer as it may be logged: without the query of any "signedUrl", and without login tokens.
/// It works on the text, so that a broken answer is masked too.
std::string MaskSecrets(std::string_view answer);

/// The error for an answer that cannot be read, which quotes it masked.
std::string UnreadableJsonError(std::string_view answer);

}  // namespace Orvane::PlatformV2::Request

#pragma once

#include <string>
#include <string_view>

namespace Orvane::PlatformV2::External::HeaderCreator {

/// The public API's "Authorization" header, signed as of now. The secret itself is not in it.
/// Throws when the key is not Base64, or holds no secret.
std::string Create(std::string_view applicationKey, std::string_view projectId);

}  // namespace Orvane::PlatformV2::External::HeaderCreator

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Bytes travel as strings.
namespace Engine {

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

/// Fit for secrets: from the system, not from the game's seed.
std::string RandomBytes(std::size_t count);

/// A random GUID in lower case: "0f8fad5b-d9cb-469f-a165-70867728950e".
std::string NewGuid();

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// With "-" and "_", and no padding.
std::string ToBase64Url(std::string_view bytes);
/// Passes over white space. Throws `InvalidDataError`, whose message never quotes the text.
std::string FromBase64(std::string_view text);

}  // namespace Engine

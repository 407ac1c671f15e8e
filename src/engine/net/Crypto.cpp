#include "engine/net/Crypto.h"

// For the plain SHA-256 functions. Their successors first start the whole library, which takes milliseconds.
#define OPENSSL_API_COMPAT 10101

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sys/random.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256_CTX state;
    SHA256_Init(&state);
    SHA256_Update(&state, bytes.data(), bytes.size());
    SHA256_Final(Out(digest), &state);
    return digest;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // The library's generator is seeded from the same source, and takes milliseconds to start.
    if (::getrandom(bytes.data(), count, 0) != std::ssize(bytes)) {
        throw InvalidOperationError("The system offers no random bytes");
    }
    return bytes;
}

std::string NewGuid() {
    std::string bytes = RandomBytes(16);
    // Version 4 and the variant, as RFC 4122 marks them.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);

    std::string text = ToHex(bytes);
    for (const std::size_t place : {8, 13, 18, 23}) text.insert(place, "-");
    return text;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string ToBase64Url(std::string_view bytes) {
    std::string text = ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });

    // The library takes "=" anywhere, and decodes it to bytes of its own.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=');
    const bool isPaddedWell = digits.size() % 4 == 0 && digits.find('=') >= digits.size() - padding;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!isPaddedWell ||
        EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size())) != std::ssize(bytes)) {
        throw InvalidDataError("The text is not valid Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Engine

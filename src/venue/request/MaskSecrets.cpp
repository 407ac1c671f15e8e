#include "venue/request/MaskSecrets.h"

#include "venue/Prelude.h"

namespace Orvane::PlatformV2::Request {

namespace {

constexpr std::string_view Mask = "***";
constexpr std::string_view Padding = " \t\r\n\\";

/// The value after a key that `rest` directly follows; empty when there is none. It ends at a quote or with the text.
std::string_view ValueAfterKey(std::string_view rest) {
    const auto skip = [&rest](std::string_view marks) {
        rest.remove_prefix(std::min(rest.find_first_not_of(Padding), rest.size()));
        const bool isThere = !rest.empty() && marks.find(rest[0]) != marks.npos;
        rest.remove_prefix(isThere);
        return isThere;
    };
    skip("\"");
    if (!skip(":=") || (!skip("\"") && rest.starts_with("null"))) return rest.substr(0, 0);
    return rest.substr(0, rest.find('"'));
}

std::string MaskValues(std::string_view text, std::string_view key, std::string (*masked)(std::string_view)) {
    std::string result;
    for (std::size_t place; (place = text.find(key)) != text.npos;) {
        const std::string_view value = ValueAfterKey(text.substr(place + key.size()));
        result.append(text.data(), value.data());
        if (!value.empty()) result += masked(value);
        text.remove_prefix(static_cast<std::size_t>(value.end() - text.begin()));
    }
    return result.append(text);
}

std::string WithoutQuery(std::string_view url) {
    const std::size_t query = std::min({url.find('?'), url.find("\\u003f"), url.find("\\u003F")});
    return query == url.npos ? std::string(url) : fmt::format("{}?{}", url.substr(0, query), Mask);
}

}  // namespace

std::string MaskSecrets(std::string_view answer) {
    std::string masked = MaskValues(answer, "signedUrl", WithoutQuery);
    for (const std::string_view key : {"access_token", "id_token", "refresh_token"}) {
        masked = MaskValues(masked, key, [](std::string_view) { return std::string(Mask); });
    }
    return masked;
}

std::string UnreadableJsonError(std::string_view answer) {
    return fmt::format("Unable to deserialize Json: `{}`", MaskSecrets(answer));
}

}  // namespace Orvane::PlatformV2::Request

#include "engine/net/Url.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace Engine {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
}

std::string UnescapeField(std::string_view text) {
    return UnescapeUrl(ReplaceAll(text, "+", " "));
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
    const bool isDotSegment = text == "." || text == "..";
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c) && !isDotSegment) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

std::string EncodeForm(const NamedValues& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(EscapeUrl(name) + '=' + EscapeUrl(value));
    return Join(pairs, "&");
}

NamedValues DecodeForm(std::string_view form) {
    NamedValues fields;
    for (const std::string_view field : Split(form, '&')) {
        if (field.empty()) continue;
        const std::string_view name = field.substr(0, field.find('='));
        fields.emplace_back(UnescapeField(name), UnescapeField(field.substr(std::min(name.size() + 1, field.size()))));
    }
    return fields;
}

}  // namespace Engine

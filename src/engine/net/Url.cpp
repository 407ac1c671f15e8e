/*
 * Encodes and decodes parts of addresses and form data byte by byte, by ASCII rules that no locale
 * changes. The form functions build on the URL ones and add "+" for a blank; a query is read as a
 * form.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace Engine {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAlphanumericOr(std::string_view marks, char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || marks.find(c) != marks.npos;
}

std::string UnescapeField(std::string_view text) {
    // The "+" is replaced first, so that "%2B" still decodes to a plus.
    return UnescapeUrl(ReplaceAll(text, "+", " "));
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
    const bool isDotSegment = text == "." || text == "..";
    std::string escaped;
    for (const char c : text) {
        if (IsAlphanumericOr("-._~", c) && !isDotSegment) {
            escaped += c;
        } else {
            // The cast keeps bytes above 127 from turning negative: 0xC3 gives "%C3".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be used up: in "%4g" the parser stops after the 4, so the "%" is kept.
        // Nothing is decoded twice: "%2541" gives "%41".
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

std::string EscapeForm(std::string_view text) {
    // Every "%20" here stands for a blank, because a literal "%" has become "%25".
    return ReplaceAll(EscapeUrl(text), "%20", "+");
}

std::string EncodeForm(const NamedValues& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(EscapeForm(name) + '=' + EscapeForm(value));
    return Join(pairs, "&");
}

NamedValues DecodeForm(std::string_view form) {
    NamedValues fields;
    for (const std::string_view field : Split(form, '&')) {
        if (field.empty()) continue;
        const std::string_view name = field.substr(0, field.find('='));
        // The first "=" divides, so "a=1=2" has the value "1=2". For a lone "a" the minimum turns
        // 2 into 1, the field's end; substr throws beyond it.
        fields.emplace_back(UnescapeField(name), UnescapeField(field.substr(std::min(name.size() + 1, field.size()))));
    }
    return fields;
}

std::string SchemeOf(std::string_view uri) {
    const std::string_view scheme = uri.substr(0, uri.find(':'));
    // A scheme shorter than the text means that a colon was found, and so that `uri[0]` exists.
    const bool isScheme = scheme.size() < uri.size() && IsLetter(uri[0]) &&
                          std::ranges::all_of(scheme, [](char c) { return IsAlphanumericOr("+-.", c); });
    return isScheme ? ToLower(scheme) : "";
}

std::string QueryValue(std::string_view uri, std::string_view name) {
    // The fragment is cut off first, because a "?" inside it opens no query.
    uri = uri.substr(0, uri.find('#'));
    const std::size_t mark = uri.find('?');
    if (mark == uri.npos) return "";

    const NamedValues query = DecodeForm(uri.substr(mark + 1));
    const auto found = std::ranges::find(query, name, &NamedValues::value_type::first);
    return found != query.end() ? found->second : "";
}

}  // namespace Engine

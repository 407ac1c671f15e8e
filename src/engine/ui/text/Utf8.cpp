/*
 * Steps through UTF-8 text by whole characters: decoding them off the front, or dropping one from
 * the back by its byte pattern alone.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

namespace Engine::Utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length in bytes: 0xE2 is 11100010, so three. A single one marks a
    // continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    // Keeps the lead's payload bits; each further byte adds six. E2 82 AC gives 2, then 0x82, then
    // 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text`, so the next call starts with it.
        if (text.empty() || !IsContinuation(text.front())) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::string_view WithoutLast(std::string_view text) {
    while (text.size() > 1 && IsContinuation(text.back())) text.remove_suffix(1);
    // The loop has left the lead byte at the end, and this drops it. Empty text stays empty.
    return text.substr(0, text.empty() ? 0 : text.size() - 1);
}

}  // namespace Engine::Utf8

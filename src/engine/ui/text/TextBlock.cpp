/*
 * Turns text with simple tags into letters and splits these into lines. SetText clears the lines
 * when something changes, so BreakLines must follow before Lines, Size or Fits describe the new
 * text. Lines are spans into the list of letters, so a new width needs new lines but no new
 * letters.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/core/Global.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {
namespace {

/// A text that is given just the width that it asked for must not wrap for a rounding error.
constexpr float Slack = 0.001f;

// Tags switch a flag and do not nest: a single closing tag ends bold, however many opened it.
struct Emphasis {
    bool bold = false;
    bool italic = false;

    /// Takes a tag from the front of `text`, if one is there.
    bool TakeTag(std::string_view& text) {
        for (const std::string_view tag : {"<b>", "</b>", "<i>", "</i>"}) {
            if (!text.starts_with(tag)) continue;
            (tag.ends_with("b>") ? bold : italic) = tag[1] != '/';
            text.remove_prefix(tag.size());
            return true;
        }
        return false;
    }
};

float WidthOf(std::span<const TextBlock::Letter> letters) {
    float width = 0;
    for (const TextBlock::Letter& letter : letters) width += letter.glyph->advance;
    return width;
}

}  // namespace

std::string TextBlock::WithoutTags(std::string_view text) {
    std::string plain;
    for (Emphasis emphasis; !text.empty();) {
        if (emphasis.TakeTag(text)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

void TextBlock::SetText(const std::string& text, const TextStyle& style) {
    if (text == _text && style == _style) return;
    Fonts& fonts = Global<Fonts>();
    _text = text;
    _style = style;
    _letters.clear();
    _lines.clear();

    Emphasis emphasis;
    for (std::string_view rest = text; !rest.empty();) {
        if (style.richText && emphasis.TakeTag(rest)) continue;
        const char32_t character = Utf8::TakeFirst(rest);
        // A line feed borrows the glyph of a space, while the letter keeps the character for
        // TakeLine to see.
        const Glyph& glyph = fonts.Find(std::max(character, U' '), style.bold || emphasis.bold);
        _letters.push_back({&glyph, character, emphasis.italic});
    }
}

void TextBlock::BreakLines(float width) {
    _lines.clear();
    _hasSplitAWord = false;
    // An empty rest still makes a line, so an empty text has one and "a\n" has two.
    std::optional<std::span<const Letter>> rest = _letters;
    while (rest) rest = TakeLine(*rest, width);
}

std::optional<std::span<const TextBlock::Letter>> TextBlock::TakeLine(std::span<const Letter> rest, float width) {
    const auto breakAt = [&](std::size_t end, std::size_t next) {
        _lines.push_back({rest.first(end), WidthOf(rest.first(end))});
        return rest.subspan(next);
    };

    float pen = 0;
    std::size_t lastBlank = 0;
    // With advances of 1 and a width of 3, "ab cd" passes the width at c, breaks at the blank and
    // leaves "cd".
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].character == '\n') return breakAt(i, i + 1);
        pen += rest[i].glyph->advance;
        if (rest[i].character == ' ') {
            lastBlank = i;
        } else if (_style.wrap && i > 0 && pen > width + Slack) {
            // Zero means no blank, or just a leading one, so the word is split. Requiring i > 0
            // puts at least one letter on a line; without it a narrow width would loop forever.
            if (lastBlank > 0) return breakAt(lastBlank, lastBlank + 1);
            _hasSplitAWord = true;
            return breakAt(i, i);
        }
    }
    breakAt(rest.size(), rest.size());
    return std::nullopt;
}

float TextBlock::LinePitch() const {
    return Fonts::LineHeight * _style.lineSpacing;
}

Vec2 TextBlock::Size() const {
    // Each line after the first adds a pitch: three lines at a spacing of 2 need 1.25 + 2 * 2.5 =
    // 6.25.
    Vec2 size{0, Fonts::LineHeight + LinePitch() * static_cast<float>(std::ssize(_lines) - 1)};
    for (const Line& line : _lines) size.x = std::max(size.x, line.width);
    return size;
}

bool TextBlock::Fits(Vec2 room) const {
    return !_hasSplitAWord && glm::all(glm::lessThanEqual(Size(), room + Slack));
}

}  // namespace Engine

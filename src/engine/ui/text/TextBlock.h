#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct Glyph;

struct TextStyle {
    bool bold = false;
    /// Whether <b> and <i> are tags.
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines. Its unit is the font size, so one block serves for every size.
class TextBlock {
public:
    struct Letter {
        const Glyph* glyph;
        char32_t character;
        bool italic;
    };

    struct Line {
        std::span<const Letter> letters;
        float width;
    };

    static std::string WithoutTags(std::string_view text);

    /// Costs only a comparison when nothing has changed.
    void SetText(const std::string& text, const TextStyle& style);
    /// Breaks at line feeds and, if the style wraps, before a word that would pass `width`.
    void BreakLines(float width);

    std::span<const Line> Lines() const { return _lines; }
    /// From one line to the next.
    float LinePitch() const;
    Vec2 Size() const;
    /// Whether it lies within `room` with no word split.
    bool Fits(Vec2 room) const;

private:
    /// Adds the first line of `rest`, and returns what is left after its break; nothing at the end of the text.
    std::optional<std::span<const Letter>> TakeLine(std::span<const Letter> rest, float width);

    std::string _text;
    TextStyle _style;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    bool _hasSplitAWord = false;
};

}  // namespace Engine

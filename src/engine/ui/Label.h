#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextBlock.h"

namespace Engine {

/// A text in UTF-8, set in Quicksand. "\n" breaks a line, and <b>...</b> and <i>...</i> mark bold and italic.
///
///     "Label": { "text": "Round 1", "fontSize": 96, "bold": true, "color": "#ffffff", "align": "Center" }
///     "Label": { "text": "Look up!", "outline": 6, "outlineColor": "#14213d", "shadow": [0, -6] }
///     "Label": { "text": "A long story", "fontSize": 60, "bestFit": true, "minFontSize": 30, "align": "TopLeft" }
///
/// The other fields are "wrap" (true), "lineSpacing" (1), "richText" (true) and "shadowColor". What does not fit the
/// rectangle is drawn beyond it.
class Label final : public Graphic {
public:
    /// What an input field shows on its text while it is edited.
    enum class Mark { None, Caret, Selection };

    Label() { blocksTouches = false; }
    void Describe(Fields& fields) override;

    const std::string& Text() const { return _text; }
    /// Allocates only for a text longer than any before.
    void SetText(std::string_view text) { _text = text; }
    /// The text without its tags.
    std::string ShownText() const;

    Vec2 NaturalSize(float width) const override;
    void Paint(Painter& painter, const Rect& rect) const override;

    /// With `bestFit`, the largest size: the text shrinks until it fits, down to `minFontSize`.
    float fontSize = 48;
    bool bestFit = false;
    float minFontSize = 16;
    TextStyle style;
    Anchor align;

    /// Its width; a sixth of the font size at most.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// How far the shadow lies from the text; none when 0.
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.4f};

    Mark mark = Mark::None;

private:
    /// Sets the block for a rectangle of that size, and gives the font size that goes with it.
    float Typeset(Vec2 room) const;
    void PaintLetters(Painter& painter, const Rect& area, float size, const Color& ink, float swell) const;
    void PaintMark(Painter& painter, const Rect& area, float size) const;

    std::string _text;
    mutable TextBlock _block;
};

}  // namespace Engine

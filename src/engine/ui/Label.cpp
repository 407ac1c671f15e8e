/*
 * Typesets text and paints it in layers: the mark, the shadow, the outline, then the letters.
 * Typeset picks the font size and leaves the broken lines in the shared `_block`, so NaturalSize
 * and Paint call it before they read the block. The block measures in font sizes; its users
 * multiply by the size that Typeset returned.
 */
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/Fonts.h"

namespace Engine {
namespace {

constexpr float ItalicSlant = 0.2f;
/// Best fit tries sizes that shrink by this much each.
constexpr float ShrinkStep = 0.96f;
constexpr float CaretWidth = 4;
constexpr Color SelectionColor{0.3f, 0.6f, 1, 0.4f};

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

}  // namespace

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("fontSize", fontSize);
    fields("bestFit", bestFit);
    fields("minFontSize", minFontSize);
    fields("bold", style.bold);
    fields("richText", style.richText);
    fields("wrap", style.wrap);
    fields("lineSpacing", style.lineSpacing);
    fields("align", align);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
}

std::string Label::ShownText() const {
    return style.richText ? TextBlock::WithoutTags(_text) : _text;
}

Vec2 Label::NaturalSize(float width) const {
    // The height is unbounded, so here best fit can shrink the text for its width alone.
    const float size = Typeset({width, std::numeric_limits<float>::infinity()});
    return _block.Size() * size;
}

void Label::Paint(Painter& painter, const Rect& rect) const {
    const float size = Typeset(rect.Size());
    const Rect area = Aligned(_block.Size() * size, rect, align);
    const auto behind = [this](const Color& ink) { return Tinted(ink, {1, 1, 1, color.a}); };

    PaintMark(painter, area, size);
    // The shadow swells by the outline too, so it matches the outlined letters.
    if (shadow != Vec2(0)) PaintLetters(painter, Moved(area, shadow), size, behind(shadowColor), outline);
    if (outline > 0) PaintLetters(painter, area, size, behind(outlineColor), outline);
    PaintLetters(painter, area, size, color, 0);
}

float Label::Typeset(Vec2 room) const {
    _block.SetText(_text, style);
    // Without best fit this is the font size itself, and the loop ends in its first round. From 40
    // down to a minimum of 20 it tries 40, 38.4, 36.86 and so on, and takes 20 even when the text
    // does not fit.
    const float smallest = std::max(bestFit ? std::min(minFontSize, fontSize) : fontSize, 1.0f);
    for (float size = std::max(fontSize, smallest);; size = std::max(size * ShrinkStep, smallest)) {
        _block.BreakLines(room.x / size);
        if (!(size > smallest) || _block.Fits(room / size)) return size;
    }
}

void Label::PaintLetters(Painter& painter, const Rect& area, float size, const Color& ink, float swell) const {
    Fonts& fonts = Global<Fonts>();
    float baseline = area.max.y - Fonts::Baseline * size;
    for (const TextBlock::Line& line : _block.Lines()) {
        Vec2 pen{area.min.x + (area.Size().x - line.width * size) * align.share.x, baseline};
        for (const TextBlock::Letter& letter : line.letters) {
            const Glyph::Picture& picture = fonts.PictureOf(*letter.glyph);
            const Rect quad = Rect::At(pen + picture.quad.min * size, picture.quad.Size() * size);
            painter.AddSlantedQuad(quad, picture.uv, ink, letter.italic ? ItalicSlant : 0, baseline);
            pen.x += letter.glyph->advance * size;
        }
        baseline -= _block.LinePitch() * size;
    }
    // The swell is handed over in font sizes: an outline of 4 at size 40 is 0.1. Each layer has
    // its own ink and so its own Draw.
    painter.Draw(nullptr, &fonts.Ink(swell / size));
}

void Label::PaintMark(Painter& painter, const Rect& area, float size) const {
    if (mark == Mark::None) return;
    if (mark == Mark::Selection) painter.AddQuad(area, Painter::WholeTexture, SelectionColor);

    // Lit for the first 0.6 of each second. Unscaled time keeps the caret blinking while game time
    // is slowed or stopped.
    const bool isCaretLit = std::fmod(Time::UnscaledNow(), 1.0f) < 0.6f;
    const Rect caret = Rect::At({area.max.x, area.Center().y - size / 2}, {CaretWidth, size});
    if (isCaretLit) painter.AddQuad(caret, Painter::WholeTexture, color);
    painter.Draw();
}

}  // namespace Engine

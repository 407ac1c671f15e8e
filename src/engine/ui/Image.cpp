/*
 * Draws sprites, plain rectangles and textures made at run time into an object's rectangle. For an
 * image, Paint settles the area, a partial fill becomes half-planes that mask it, and AddSlices
 * cuts area and texture alike into three by three. One closing Draw puts the gathered quads on the
 * screen.
 */
#include "engine/ui/Image.h"

#include <array>
#include <cmath>

#include "engine/ui/Painter.h"

namespace Engine {
namespace {

/// The way that lies so many degrees clockwise from the top.
Vec2 Heading(float degrees) {
    // 0 degrees gives (0, 1), which is up, and 90 gives (1, 0), which is right.
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

/// Where a rectangle is cut, along both axes at once: its near edge, the frame's two inner edges, and its far edge.
std::array<Vec2, 4> Cuts(const Rect& rect, const Insets& frame, Vec2 scale) {
    return {rect.min, rect.min + Vec2(frame.left, frame.bottom) * scale,
            rect.max - Vec2(frame.right, frame.top) * scale, rect.max};
}

Rect Slice(const std::array<Vec2, 4>& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("material", material);
    fields("keepAspect", keepAspect);
    fields("border", border);
    fields("borderScale", borderScale);
    fields("fillAmount", fillAmount);
    fields("fill", fill);
    fields("fillStart", fillStart);
    fields("fillSweep", fillSweep);
    fields("fillCenter", fillCenter);
}

Vec2 Image::NaturalSize(float /*width*/) const {
    const bool isSliced = border.Total() != Vec2(0);
    return sprite && !isSliced ? Vec2(sprite->Size()) : Vec2(0);
}

void Image::Paint(Painter& painter, const Rect& rect) const {
    Rect area = rect;
    if (sprite && keepAspect) {
        // A sprite of 50 x 50 in 200 x 100 has the scales 4 and 2; the smaller one makes it 100 x
        // 100.
        const Vec2 scales = rect.Size() / Vec2(sprite->Size());
        area = Aligned(Vec2(sprite->Size()) * std::min(scales.x, scales.y), rect, Anchors::Center);
    }

    if (fill == FillDirection::Clockwise || fill == FillDirection::Anticlockwise) {
        AddTurningFill(painter, area);
    } else {
        AddLinearFill(painter, area);
    }
    painter.Draw(sprite.get(), material.get());
}

void Image::AddLinearFill(Painter& painter, const Rect& rect) const {
    if (fillAmount >= 1) return AddSlices(painter, rect);

    // Indexed by the first four values of FillDirection, so the order must match theirs.
    constexpr Vec2 Ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const Vec2 way = Ways[static_cast<int>(fill)];
    // Filled to the right by 0.4, a width of 200 from 0 has its front at 100 + 200 * -0.1 = 80,
    // and the half-plane faces back from there.
    const HalfPlane behindFront{rect.Center() + way * rect.Size() * (fillAmount - 0.5f), -way};
    AddSlices(painter, rect, {&behindFront, 1});
}

void Image::AddTurningFill(Painter& painter, const Rect& rect) const {
    const float sweep = std::clamp(Clamp01(fillAmount) * fillSweep, 0.0f, 360.0f);
    if (sweep == 360) return AddSlices(painter, rect);
    if (!(sweep > 0)) return;

    // Only a wedge of up to half a turn is where two half-planes meet, so there are two.
    const Vec2 center = rect.PointAt(fillCenter.share);
    // An anticlockwise fill is the clockwise one begun earlier: a quarter turn from 0 spans -90 to
    // 0.
    const float start = fill == FillDirection::Clockwise ? fillStart : fillStart - sweep;
    for (const float from : {start, start + sweep / 2}) {
        // Each half-plane faces into the wedge, at a right angle to its edge. With a start of 0
        // and a sweep of 90, the first wedge spans 0 to 45 and the second 45 to 90.
        const HalfPlane wedge[] = {{center, Heading(from + 90)}, {center, Heading(from + sweep / 2 - 90)}};
        AddSlices(painter, rect, wedge);
    }
}

void Image::AddSlices(Painter& painter, const Rect& rect, std::span<const HalfPlane> mask) const {
    if (!sprite) return painter.AddQuad(rect, Painter::WholeTexture, color, mask);

    // How often the frame fits along each axis. Borders of 48 + 48 in a width of 60 give 0.625, so
    // the two sides meet at 30 and never overlap. The lower bound prevents a division by zero;
    // without a border the middle slice is the whole sprite.
    const Vec2 room = rect.Size() / glm::max(border.Total(), 0.001f);
    const auto cuts = Cuts(rect, border, Vec2(std::min({borderScale, room.x, room.y})));
    const auto uvCuts = Cuts(Painter::WholeTexture, border, 1.0f / Vec2(sprite->Size()));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.AddQuad(Slice(cuts, column, row), Slice(uvCuts, column, row), color, mask);
        }
    }
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture);
}

void RawImage::Paint(Painter& painter, const Rect& rect) const {
    if (!texture) return;
    painter.AddQuad(rect, Painter::WholeTexture, color);
    painter.Draw(texture.get());
}

}  // namespace Engine

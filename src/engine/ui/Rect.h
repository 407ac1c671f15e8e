#pragma once

#include "engine/content/Codecs.h"
#include "engine/core/Math.h"

/// The UI is flat. Its unit is a pixel of a screen 1080 wide; x runs right and y up.
namespace Engine {

/// "margin": 20 for all sides, [40, 20] for the sides and for top and bottom, or [left, top, right, bottom].
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// `share` runs from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 PointAt(Vec2 share) const { return min + share * Size(); }

    bool Contains(Vec2 point) const;
    /// Each gives an empty rectangle rather than one turned inside out.
    Rect Inset(const Insets& insets) const;
    Rect Intersection(const Rect& other) const;
};

/// A point of a rectangle: "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom",
/// "BottomRight", or [x, y] from [0, 0] at the bottom left to [1, 1] at the top right.
struct Anchor {
    Vec2 share{0.5f};
};

namespace Anchors {
inline constexpr Anchor Center{{0.5f, 0.5f}};
inline constexpr Anchor Top{{0.5f, 1}};
}  // namespace Anchors

/// A rectangle of that size within `area`, against the side or the corner that `anchor` names.
Rect Aligned(Vec2 size, const Rect& area, Anchor anchor);

/// Scales, turns and moves the plane.
struct Transform2D {
    glm::mat2 linear{1};
    Vec2 offset{0};

    /// Scales, then turns anticlockwise, both about `pivot`.
    static Transform2D About(Vec2 pivot, Vec2 scale, float degrees = 0);

    Vec2 operator()(Vec2 point) const { return linear * point + offset; }
    /// `inner` first.
    Transform2D operator*(const Transform2D& inner) const { return {linear * inner.linear, (*this)(inner.offset)}; }

    /// The point that lands on `point`; nothing when the plane is squashed flat.
    std::optional<Vec2> Undo(Vec2 point) const;
    /// The smallest upright rectangle that holds `rect` afterwards.
    Rect BoundsOf(const Rect& rect) const;
};

/// One colour seen through another.
inline Color Tinted(const Color& color, const Color& tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

template <>
struct Codec<Insets> {
    static void Read(const JsonCursor& from, Insets& insets);
};

template <>
struct Codec<Anchor> {
    static void Read(const JsonCursor& from, Anchor& anchor);
};

}  // namespace Engine

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace Engine {

/// A width or a height: a number, "fill" for all the room that there is, or "fit" for as much as the content needs.
struct Length {
    enum class Kind { Fixed, Fill, Fit };

    Kind kind = Kind::Fill;
    float fixed = 0;
};

/// Where an object below a `Canvas` lies within its parent. An object without one fills its parent.
///
///     { "size": [600, 160] }                                          in the middle
///     { "anchor": "Top", "position": [0, -200], "size": [600, 160] }  its top edge 200 below the parent's
///     { "anchor": "TopRight", "size": 120, "margin": 40 }             a square, 40 from the corner
///     { "margin": [60, 200] }                                         stretched both ways, with margins
///     { "anchor": "Bottom", "size": ["fill", 240], "margin": 40 }     a bar along the bottom
///     { "size": [900, "fit"] }                                        as tall as its layout, its text or its children
///     { "size": [16, 90], "pivot": "Bottom" }                         a clock's hand: it stands on the middle
///
/// The anchor is a point of the parent, less the margin, and the rectangle lies with its own like point on it, moved
/// by the position (y is up). With a pivot, that is the point which lies there.
///
/// The object's own local scale and z rotation apply about the pivot (the centre, when none is given), and its local
/// position moves it further, so code and animators work it like any other object. None of them disturbs a layout.
class RectTransform final : public Component {
public:
    static constexpr bool OnePerObject = true;

    void Describe(Fields& fields) override;

    /// The middle of the rectangle as it is drawn now, in screen pixels. Throws below no canvas, and while inactive.
    Vec2 ScreenCenter() const;

    /// When empty, the alignment of the parent's layout, or else the centre.
    std::optional<Anchor> anchor;
    std::optional<Anchor> pivot;
    Vec2 position{0};
    Length width;
    Length height;
    Insets margin;
};

}  // namespace Engine

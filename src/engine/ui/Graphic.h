#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Painter;

/// What is drawn in an object's rectangle, while it is enabled. Each kind has the fields "color" and "blocksTouches":
/// whether a touch on the rectangle is kept from what lies beneath. Images block by default, clear ones too, and
/// labels do not.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override {
        fields("color", color);
        fields("blocksTouches", blocksTouches);
    }

    /// The size that it would like when it can have no more than `width`.
    virtual Vec2 NaturalSize(float /*width*/) const { return Vec2(0); }
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;

    Color color;
    bool blocksTouches = true;
};

}  // namespace Engine

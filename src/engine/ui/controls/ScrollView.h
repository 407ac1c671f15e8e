#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace Engine {

/// Shows only what lies within its object's rectangle, and lets a finger drag the children up and down when they need
/// more height than that. The layout may be on the same object:
///
///     "components": { "RectTransform": { "margin": 60 }, "ScrollView": {}, "ColumnLayout": { "spacing": 20 } }
class ScrollView final : public Component {
public:
    /// Where the children lie, given the rectangle that shows them and the height that they need.
    Rect ContentRect(const Rect& viewport, float contentHeight);

    bool IsGliding() const { return _speed != 0; }

private:
    friend class UiInput;

    /// Glides on after the finger has let go.
    void Update() override;
    void OnDisable() override { _speed = 0; }

    bool CanScroll() const { return _range > 0; }
    /// Follows a finger, which has moved up by `distance` in this frame.
    void Drag(float distance);
    void ScrollBy(float distance) { _scrolled = std::clamp(_scrolled + distance, 0.0f, _range); }

    /// How far the top of the content is above that of the viewport, up to `_range`.
    float _scrolled = 0;
    float _range = 0;
    float _speed = 0;
    bool _wasDragged = false;
};

}  // namespace Engine

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace Engine {

/// What answers to a tap on its object's rectangle, or on an image below it. Its look is made of ordinary images and
/// labels, on the object and below it: all of them darken and shrink under the finger, and fade while the control is
/// not interactable. Each kind has the fields "interactable", "pressedTint", "pressedScale" and "disabledTint".
///
/// A control whose component is disabled does nothing, and looks as it does at rest.
class Control : public Component {
public:
    void Describe(Fields& fields) override;

    Color Tint() const;
    float Scale() const { return IsPressed() ? pressedScale : 1; }

    bool interactable = true;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
    float pressedScale = 0.96f;
    Color disabledTint{0.8f, 0.8f, 0.8f, 0.6f};

private:
    friend class UiInput;

    /// A finger came down on it and has lifted on it.
    virtual void OnTap() = 0;

    bool CanBeUsed() const { return interactable && IsActiveAndEnabled(); }
    bool IsPressed() const { return _isHeld && interactable; }

    bool _isHeld = false;
};

}  // namespace Engine

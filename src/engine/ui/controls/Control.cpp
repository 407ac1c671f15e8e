#include "engine/ui/controls/Control.h"

namespace Engine {

void Control::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("pressedTint", pressedTint);
    fields("pressedScale", pressedScale);
    fields("disabledTint", disabledTint);
}

Color Control::Tint() const {
    if (!interactable) return disabledTint;
    return IsPressed() ? pressedTint : Color();
}

}  // namespace Engine

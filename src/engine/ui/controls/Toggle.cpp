/*
 * Flips a switch, shows its checkmark, and clears rivals in its group through their own SetIsOn.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/content/Prefab.h"

namespace Engine {

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", _isOn);
    fields("checkmark", _checkmark);
}

void Toggle::SetIsOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowState();

    if (const Ref<ToggleGroup> group = Owner().GetComponentInParent<ToggleGroup>(); group && isOn) {
        for (const Ref<Toggle>& other : group->Owner().GetComponentsInChildren<Toggle>(Search::IncludeInactive)) {
            const bool isRival = other && other.Get() != this;
            // Comparing nearest groups spares toggles that belong to a group nested in this one.
            if (isRival && other->Owner().GetComponentInParent<ToggleGroup>() == group) other->SetIsOn(false);
        }
    }
    // Rivals' handlers have run by now and may have destroyed this toggle.
    if (IsAlive()) onValueChanged(isOn);
}

void Toggle::OnTap() {
    SetIsOn(!_isOn || Owner().GetComponentInParent<ToggleGroup>());
}

void Toggle::ShowState() {
    if (_checkmark) _checkmark->SetActive(_isOn);
}

}  // namespace Engine

#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/Control.h"

namespace Engine {

/// A switch. Its checkmark is an object that is shown while it is on.
/// `"Toggle": { "isOn": true, "checkmark": "#Tick" }`
class Toggle final : public Control {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    /// Raises `onValueChanged` when that is a change, after the others of its group have gone off.
    void SetIsOn(bool isOn);

    Event<bool> onValueChanged;

private:
    void Awake() override { ShowState(); }
    void OnTap() override;

    void ShowState();

    bool _isOn = false;
    Ref<SceneObject> _checkmark;
};

/// Makes the toggles below its object a choice of one: switching one on switches the others off, and a tap on the
/// one that is on leaves it so. `"ToggleGroup": {}`
class ToggleGroup final : public Component {};

}  // namespace Engine

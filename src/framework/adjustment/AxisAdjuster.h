#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "framework/Prelude.h"

namespace Templates::Shared::UI::Scripts {

/// Edits one number, by typing or in steps. An entry that is no number gives way to the old value.
class AxisAdjuster final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Publishes nothing. `callback` hears what `OnValueChanged` does, in place of the last one given here.
    void Initialize(std::string_view title, float value, float scaler, std::function<void(float)> callback);

    float Value() const { return _currentValue; }
    /// Sets and publishes.
    void SetValue(float value);
    /// The size of a step.
    void SetScaler(float scaler) { _scaler = scaler; }

    Event<float> OnValueChanged;

private:
    void Awake() override;
    void Start() override;

    void UpdateValue();

    Ref<InputField> valueField;
    Ref<Label> titleText;
    Ref<Button> leftButton;
    Ref<Button> rightButton;

    float _currentValue = 0;
    float _scaler = 1;
    std::function<void(float)> _callback;
};

}  // namespace Templates::Shared::UI::Scripts

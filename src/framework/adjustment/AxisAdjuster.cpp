/*
 * Holds one number, with the text field as its display. Steps and submitted text both go through
 * SetValue, which stores the number, rewrites the field and then tells the callback before the
 * event's listeners.
 */
#include "framework/adjustment/AxisAdjuster.h"

namespace Templates::Shared::UI::Scripts {

void AxisAdjuster::Describe(Fields& fields) {
    fields("valueField", valueField);
    fields("titleText", titleText);
    fields("leftButton", leftButton);
    fields("rightButton", rightButton);
}

void AxisAdjuster::Awake() {
    Utils::CheckObject(valueField, "valueField");
    Utils::CheckObject(titleText, "titleText");
    Utils::CheckObject(leftButton, "leftButton");
    Utils::CheckObject(rightButton, "rightButton");
    valueField->keyboard = KeyboardType::DecimalPad;
}

void AxisAdjuster::Start() {
    // The step is read at the press, so a new scaler counts from the next one: 2 with a step of
    // 0.5 becomes 1.5.
    leftButton->onClick.Add(this, [this] { SetValue(_currentValue - _scaler); });
    rightButton->onClick.Add(this, [this] { SetValue(_currentValue + _scaler); });
    valueField->onSubmit.Add(this,
                             [this](const std::string& text) { SetValue(ParseFloat(text).value_or(_currentValue)); });
    // Text left without a submit is dropped: the field returns to the stored number, which is
    // published again although it has not changed.
    valueField->onDeselect.Add(this, [this] { UpdateValue(); });
}

void AxisAdjuster::Initialize(std::string_view title, float value, float scaler, std::function<void(float)> callback) {
    titleText->SetText(title);
    _currentValue = value;
    // Writes the field directly, since UpdateValue would publish while the other axes of a vector
    // may still hold old values.
    valueField->SetText(ToText(value));
    _scaler = scaler;
    _callback = std::move(callback);
}

void AxisAdjuster::SetValue(float value) {
    _currentValue = value;
    UpdateValue();
}

void AxisAdjuster::UpdateValue() {
    valueField->SetText(ToText(_currentValue));
    if (_callback) _callback(_currentValue);
    OnValueChanged(_currentValue);
}

}  // namespace Templates::Shared::UI::Scripts

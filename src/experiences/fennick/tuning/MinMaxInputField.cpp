/*
 * Keeps two text inputs in order by listening to both: the end that was just edited wins and its
 * text is copied onto the other.
 */
#include "experiences/fennick/tuning/MinMaxInputField.h"

namespace Fennick::Scripts {

void MinMaxInputField::Describe(Fields& fields) {
    fields("minInputField", minInputField);
    fields("maxInputField", maxInputField);
}

void MinMaxInputField::Awake() {
    Utils::CheckObject(minInputField, "minInputField");
    Utils::CheckObject(maxInputField, "maxInputField");
    AddMinListener([this](const std::string& text) { KeepInOrder(*maxInputField, text); });
    AddMaxListener([this](const std::string& text) { KeepInOrder(*minInputField, text); });
}

void MinMaxInputField::SetValues(float min, float max) {
    minInputField->SetText(ToText(min));
    maxInputField->SetText(ToText(max));
}

void MinMaxInputField::KeepInOrder(InputField& other, const std::string& text) {
    const std::optional<float> min = ParseFloat(minInputField->Text());
    const std::optional<float> max = ParseFloat(maxInputField->Text());
    // Text that does not parse leaves both ends alone, and equal ends count as in order.
    if (!min || !max || *min <= *max) return;

    other.SetText(text);
    // Raised by hand, so that the other end's listeners hear the change. This comes back into the
    // method once, finds both ends equal and stops.
    other.onEndEdit(text);
}

}  // namespace Fennick::Scripts

/*
 * Builds a panel of rows from a list of debug values and carries changes both ways.
 * `GenerateDebugUI` clears the old rows and passes each value to `AddEntry`, which picks the kind
 * of row. Edits reach the value through the listeners added to the row's control, and a reset goes
 * from the value back to the control through `ShowValue`. `debugEntries` pairs each value with its
 * row, for finding duplicates, clearing and resetting.
 */
#include "framework/debug/DebugController.h"

#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"

namespace Templates::Shared {
namespace {

/// Rows are made while the panel is hidden.
template <class T>
Ref<T> PartOf(Ref<SceneObject> row) {
    return row->GetComponentInChildren<T>(Search::IncludeInactive);
}

/// The row's listener, once it has one, hears of it when this is a change.
void ShowValue(Ref<SceneObject> row, const BaseDebugValue& value) {
    if (value.debugType == DebugUIType::InputField) {
        // The value's own type decides how the number is written. A value that is neither an int
        // nor a float leaves the field's text as it is.
        if (const auto* whole = dynamic_cast<const IntDebugValue*>(&value)) {
            PartOf<InputField>(row)->SetText(std::to_string(whole->currentValue()));
        } else if (const auto* decimal = dynamic_cast<const FloatDebugValue*>(&value)) {
            PartOf<InputField>(row)->SetText(ToText(decimal->currentValue()));
        }
    } else if (value.debugType == DebugUIType::Toggle) {
        // A reference cast throws `std::bad_cast` on a value that is not a bool; `AddEntry` turns
        // those away before a toggle row is made.
        PartOf<Toggle>(row)->SetIsOn(dynamic_cast<const BoolDebugValue&>(value).currentValue());
    }
}

}  // namespace

void DebugController::Describe(Fields& fields) {
    fields("_inputFieldDebugPrefab", _inputFieldDebugPrefab);
    fields("_buttonDebugPrefab", _buttonDebugPrefab);
    fields("_toggleDebugPrefab", _toggleDebugPrefab);
    fields("_debugPanel", _debugPanel);
    fields("_debugEntryGrid", _debugEntryGrid);
    fields("resetAllValuesToDefaultButton", resetAllValuesToDefaultButton);
    fields("_toggleButtons", _toggleButtons);
    fields("_resetButton", _resetButton);
}

void DebugController::GenerateDebugUI(std::span<BaseDebugValue* const> values) {
    // Cleared first, so the search for duplicates below sees only the values of this call.
    ClearDebugUI();
    for (BaseDebugValue* const value : values) {
        if (std::ranges::find(debugEntries, value, &Entry::value) == debugEntries.end()) AddEntry(*value);
    }
}

void DebugController::ClearDebugUI() {
    for (const Entry& entry : debugEntries) Destroy(entry.row);
    debugEntries.clear();
}

void DebugController::ResetAllValuesToDefault() {
    // A copy, since a value's listener may rebuild the panel.
    for (const Entry& entry : std::vector(debugEntries)) {
        // The value goes first, because `ShowValue` reads its current value.
        entry.value->ResetToDefault();
        // A dropdown has no row to refresh.
        if (entry.row) ShowValue(entry.row, *entry.value);
    }
}

void DebugController::AddResetToDefaultButton() {
    // Only the name of `resetAllValuesToDefaultButton` is used, as the row's caption. A click runs
    // the reset directly and does not go through that value.
    AddButtonRow(resetAllValuesToDefaultButton.variableName, [this] { ResetAllValuesToDefault(); });
}

void DebugController::Awake() {
    // The toggle buttons are used unchecked, so each entry in the list must be set; the reset
    // button is optional.
    for (const Ref<Button>& button : _toggleButtons) button->onClick.Add(this, &DebugController::ToggleDebugUI);
    if (_resetButton) _resetButton->onClick.Add(this, &DebugController::ResetAllValuesToDefault);
}

void DebugController::AddEntry(BaseDebugValue& value) {
    Ref<SceneObject> row;
    switch (value.debugType) {
        case DebugUIType::InputField: row = AddInputRow(value); break;
        case DebugUIType::Toggle:
            // The pointer cast gives null for a value of another type, which then falls to the
            // error below. That path returns before the entry is recorded, so the value gets no
            // row and takes no part in a reset.
            if (auto* const flag = dynamic_cast<BoolDebugValue*>(&value)) {
                row = AddToggleRow(*flag);
                break;
            }
            return Log::Error(
                "A toggle is used for a non bool debug variable. Make sure to make it a bool debug value!");
        // The lambda's reference is to the caller's value, not to something local to this call, so
        // it holds for as long as the value lives.
        case DebugUIType::Button: row = AddButtonRow(value.variableName, [&value] { value.UpdateValue(); }); break;
        case DebugUIType::Dropdown: break;
    }
    debugEntries.push_back({&value, row});
}

Ref<SceneObject> DebugController::AddInputRow(BaseDebugValue& value) {
    const Ref<SceneObject> row = AddRow(_inputFieldDebugPrefab, value.variableName);
    // Shown before the listener is added, so that filling in the starting value is not taken for
    // an edit. `AddToggleRow` keeps the same order.
    ShowValue(row, value);
    PartOf<InputField>(row)->onValueChanged.Add(this,
                                                [&value](std::string_view text) { value.UpdateInputField(text); });
    return row;
}

Ref<SceneObject> DebugController::AddToggleRow(BoolDebugValue& value) {
    const Ref<SceneObject> row = AddRow(_toggleDebugPrefab, value.variableName);
    ShowValue(row, value);
    PartOf<Toggle>(row)->onValueChanged.Add(this, [&value](bool isOn) { value.UpdateValue(isOn); });
    return row;
}

Ref<SceneObject> DebugController::AddButtonRow(std::string_view name, std::function<void()> action) {
    const Ref<SceneObject> row = AddRow(_buttonDebugPrefab, name);
    PartOf<Button>(row)->onClick.Add(this, std::move(action));
    return row;
}

Ref<SceneObject> DebugController::AddRow(const Asset<Prefab>& prefab, std::string_view name) {
    const Ref<SceneObject> row = Instantiate(prefab, _debugEntryGrid);
    PartOf<Label>(row)->SetText(name);
    // Named after its value, the control can be told from the others in the scene: "GameLength".
    PartOf<Control>(row)->Owner().SetName(ReplaceAll(name, " ", ""));
    return row;
}

}  // namespace Templates::Shared

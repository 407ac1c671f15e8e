#pragma once

#include <span>

#include "engine/ui/controls/Button.h"
#include "framework/debug/NewBaseDebugValue.h"

namespace Templates::Shared {

/// The tuning panel: a row for each tunable, in which it can be changed while the game runs. In a row's tree the
/// first label is the one that takes the tunable's name.
class DebugController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Replaces the rows. The values must outlive them; one that is listed twice gets one row.
    void GenerateDebugUI(std::span<BaseDebugValue* const> values);
    /// The rows go at the end of the frame.
    void ClearDebugUI();

    void ResetAllValuesToDefault();
    void AddResetToDefaultButton();
    void ToggleDebugUI() { _debugPanel->SetActive(!_debugPanel->IsActiveSelf()); }

private:
    struct Entry {
        BaseDebugValue* value;
        /// Empty for a dropdown.
        Ref<SceneObject> row;
    };

    void Awake() override;

    void AddEntry(BaseDebugValue& value);
    Ref<SceneObject> AddInputRow(BaseDebugValue& value);
    Ref<SceneObject> AddToggleRow(BoolDebugValue& value);
    Ref<SceneObject> AddButtonRow(std::string_view name, std::function<void()> action);
    Ref<SceneObject> AddRow(const Asset<Prefab>& prefab, std::string_view name);

    Asset<Prefab> _inputFieldDebugPrefab;
    Asset<Prefab> _buttonDebugPrefab;
    Asset<Prefab> _toggleDebugPrefab;
    Ref<SceneObject> _debugPanel;
    Ref<SceneObject> _debugEntryGrid;
    NewBaseDebugValue<bool> resetAllValuesToDefaultButton;
    /// The buttons of the tree that open and close the panel, and the one, if any, that resets all values.
    std::vector<Ref<Button>> _toggleButtons;
    Ref<Button> _resetButton;

    std::vector<Entry> debugEntries;
};

}  // namespace Templates::Shared

#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"

namespace Engine {

/// A choice from a list. The chosen option shows in "label", by default the first at or below its object. A tap opens
/// the list over all other UI, with the buttons "Option0", "Option1" and so on; a tap beside it closes it.
/// `"Dropdown": { "options": ["Near", "Far"], "value": 1 }`
class Dropdown final : public Control {
public:
    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return _options; }
    /// Chooses the first of them, and raises nothing.
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option; 0 while there are none.
    int Value() const { return _value; }
    /// Raises `onValueChanged` when that is a change. Throws `IndexError` when there is no such option.
    void SetValue(int index);

    Event<int> onValueChanged;

private:
    void Awake() override;
    void OnTap() override;
    void OnDisable() override { Close(); }

    void AddOptionButton(int index, SceneObject& panel);
    void Close();
    void ShowChoice();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _label;
    Ref<SceneObject> _list;
};

}  // namespace Engine

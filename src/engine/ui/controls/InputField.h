#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"

namespace Engine {

/// Which keyboard a device is asked for. It limits nothing that is typed.
enum class KeyboardType { Default, DecimalPad };

/// One line of text to edit. A tap selects all of it, so typing replaces it; Enter submits it, and a touch elsewhere
/// leaves it. It shows in "label", by default the first at or below its object.
/// `"InputField": { "text": "30", "keyboard": "DecimalPad" }`
class InputField final : public Control {
public:
    InputField() { pressedScale = 1; }
    void Describe(Fields& fields) override;

    const std::string& Text() const { return _text; }
    /// Raises `onValueChanged` when that is a change.
    void SetText(std::string_view text);

    bool IsEditing() const { return _mark != Label::Mark::None; }

    KeyboardType keyboard = KeyboardType::Default;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;
    /// It was left without being submitted.
    Event<const std::string&> onDeselect;
    /// After either of those two.
    Event<const std::string&> onEndEdit;

private:
    friend class UiInput;

    void Awake() override;
    void OnTap() override { SetMark(Label::Mark::Selection); }
    void OnDisable() override { SetMark(Label::Mark::None); }

    void ReadKeyboard();
    void Type(std::string_view typed);
    void Erase();
    void EndEditing(Event<const std::string&>& reason);

    /// What an edit builds on: nothing while all is selected.
    std::string KeptText() const { return _mark == Label::Mark::Selection ? "" : _text; }
    void SetMark(Label::Mark mark);
    void Show();

    std::string _text;
    Ref<Label> _label;
    Label::Mark _mark = Label::Mark::None;
};

}  // namespace Engine

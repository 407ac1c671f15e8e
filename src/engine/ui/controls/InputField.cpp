#include "engine/ui/controls/InputField.h"

#include "engine/content/Prefab.h"
#include "engine/platform/Input.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("text", _text);
    fields("label", _label);
    fields("keyboard", keyboard);
}

void InputField::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Show();
    // A copy, as a listener may set the text again.
    onValueChanged(std::string(_text));
}

void InputField::Awake() {
    if (_label.IsNull()) _label = Owner().GetComponentInChildren<Label>(Search::IncludeInactive);
    if (_label) _label->style.richText = _label->style.wrap = false;
    Show();
}

void InputField::ReadKeyboard() {
    if (!Input::TypedText().empty()) Type(Input::TypedText());
    if (IsEditing() && Input::WasPressed(Key::Backspace)) Erase();
    if (IsEditing() && Input::WasPressed(Key::Enter)) EndEditing(onSubmit);
}

void InputField::Type(std::string_view typed) {
    std::string text = KeptText();
    std::ranges::copy_if(typed, std::back_inserter(text), [](unsigned char byte) { return byte >= ' '; });
    SetMark(Label::Mark::Caret);
    SetText(text);
}

void InputField::Erase() {
    const std::string text = KeptText();
    SetMark(Label::Mark::Caret);
    SetText(Utf8::WithoutLast(text));
}

void InputField::EndEditing(Event<const std::string&>& reason) {
    SetMark(Label::Mark::None);
    reason(std::string(_text));
    if (IsAlive()) onEndEdit(std::string(_text));
}

void InputField::SetMark(Label::Mark mark) {
    _mark = mark;
    Show();
}

void InputField::Show() {
    if (!_label) return;
    _label->SetText(_text);
    _label->mark = _mark;
}

}  // namespace Engine

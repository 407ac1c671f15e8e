#include "engine/ui/controls/Dropdown.h"

#include "engine/content/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Placement.h"

namespace Engine {
namespace {

constexpr float OptionHeight = 110;
constexpr float MostOptionsInView = 6.5f;
constexpr Color ChosenColor{0.8f, 0.9f, 1, 1};

struct ListTrees {
    Asset<Prefab> list = std::make_shared<Prefab>(Json::Parse(R"({
        "name": "DropdownList", "components": { "Canvas": { "sortOrder": 30000 } },
        "children": [
            { "name": "Beside", "components": { "Button": { "pressedScale": 1 } } },
            { "name": "Options",
              "components": { "RectTransform": { "anchor": "BottomLeft" }, "Image": {}, "ScrollView": {},
                              "ColumnLayout": {} } } ] })"),
                                                  "the dropdown's list");

    Asset<Prefab> option = std::make_shared<Prefab>(Json::Parse(R"({
        "components": { "RectTransform": {}, "Image": {}, "Button": { "pressedScale": 1 } },
        "children": [
            { "components": { "RectTransform": { "margin": [30, 0] },
                              "Label": { "color": "#202030", "align": "Left", "fontSize": 44, "bestFit": true,
                                         "wrap": false, "richText": false } } } ] })"),
                                                    "the dropdown's option");
};

/// Below the dropdown, or as near to that as the screen allows.
void PlaceList(RectTransform& list, const Placement& dropdown, std::size_t optionCount) {
    const float unit = PixelsPerUnit();
    const Rect onScreen = dropdown.toScreen.BoundsOf(dropdown.rect);
    const float height = OptionHeight * std::min(static_cast<float>(optionCount), MostOptionsInView);
    list.position = {onScreen.min.x / unit, std::max(onScreen.min.y / unit - height, 0.0f)};
    list.width = {Length::Kind::Fixed, onScreen.Size().x / unit};
    list.height = {Length::Kind::Fixed, height};
}

}  // namespace

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("options", _options);
    fields("value", _value);
    fields("label", _label);
    fields.Check(_value == 0 || (_value > 0 && _value < std::ssize(_options)), "value", "there is no such option");
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    _value = 0;
    ShowChoice();
}

void Dropdown::SetValue(int index) {
    At(_options, index, "the dropdown's options");
    if (std::exchange(_value, index) == index) return;
    ShowChoice();
    onValueChanged(index);
}

void Dropdown::Awake() {
    if (_label.IsNull()) _label = Owner().GetComponentInChildren<Label>(Search::IncludeInactive);
    ShowChoice();
}

void Dropdown::OnTap() {
    const std::optional<Placement> placement = FindPlacement(Owner());
    if (!placement || _options.empty() || _list) return;

    _list = Instantiate(Global<ListTrees>().list);
    _list->Find("Beside")->GetComponent<Button>()->onClick.Add(this, &Dropdown::Close);
    SceneObject& panel = *_list->Find("Options");
    PlaceList(*panel.GetComponent<RectTransform>(), *placement, _options.size());
    for (int index = 0; index < std::ssize(_options); ++index) AddOptionButton(index, panel);
}

void Dropdown::AddOptionButton(int index, SceneObject& panel) {
    SceneObject& option = *Instantiate(Global<ListTrees>().option, panel);
    option.SetName(fmt::format("Option{}", index));
    option.GetComponent<RectTransform>()->height = {Length::Kind::Fixed, OptionHeight};
    option.GetComponentInChildren<Label>()->SetText(_options[index]);
    if (index == _value) option.GetComponent<Image>()->color = ChosenColor;
    option.GetComponent<Button>()->onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
}

void Dropdown::Close() {
    DestroyImmediate(_list);
}

void Dropdown::ShowChoice() {
    if (_label) _label->SetText(_options.empty() ? "" : _options[_value]);
}

}  // namespace Engine

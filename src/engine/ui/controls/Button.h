#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/Control.h"

namespace Engine {

///     { "name": "StartButton",
///       "components": { "RectTransform": { "size": [600, 160] }, "Image": { "color": "#ff9f1c" }, "Button": {} },
///       "children": [ { "components": { "Label": { "text": "Start" } } } ] }
class Button final : public Control {
public:
    Event<> onClick;

private:
    void OnTap() override { onClick(); }
};

}  // namespace Engine

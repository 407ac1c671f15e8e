#pragma once

#include "engine/core/Ref.h"
#include "engine/platform/Input.h"

namespace Engine {

class Control;
class InputField;
class SceneObject;
class ScrollView;

/// Hands touches and typing to the controls. One finger works the UI at a time: the first that comes down on any of
/// it. What is on top takes the touch, for the nearest control at or above it. An error in a handler is logged and
/// ends only that, and a handler may destroy anything. Reached as `Global<UiInput>()`.
class UiInput {
public:
    /// The topmost object that takes a touch at that point of the screen.
    static Ref<SceneObject> ObjectAt(Vec2 point);

    /// Whether the keyboard is writing into an input field.
    bool IsEditing() const;

    /// Called by the runtime.
    void Process();

private:
    struct Press {
        int fingerId;
        Vec2 start;
        /// Empty once the press has turned into a drag.
        Ref<Control> control;
        Ref<ScrollView> scrollView;
        bool isDragging = false;
    };

    void Begin(const Touch& touch);
    void Move(const Touch& touch);
    void End(const Touch& touch);

    /// Lets go of the pressed control, and returns it.
    Ref<Control> Release();

    std::optional<Press> _press;
    Ref<InputField> _edited;
};

}  // namespace Engine

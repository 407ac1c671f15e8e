#include "engine/ui/UiInput.h"

#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Measure.h"
#include "engine/ui/layout/Placement.h"

namespace Engine {
namespace {

/// How far a finger may stray up or down before its press becomes a drag.
constexpr float DragThreshold = 24;

bool TakesTouches(const SceneObject& object) {
    bool takes = EnabledComponent<Control>(object) || EnabledComponent<ScrollView>(object);
    ForEachGraphic(object, [&](const Graphic& graphic) { takes |= graphic.blocksTouches; });
    return takes;
}

/// The nearest `T` at or above `object` on its canvas.
template <class T>
Ref<T> HandlerOf(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        if (T* const handler = object->TryGetComponent<T>()) return handler;
        if (object->TryGetComponent<Canvas>()) break;
    }
    return nullptr;
}

}  // namespace

Ref<SceneObject> UiInput::ObjectAt(Vec2 point) {
    Ref<SceneObject> topmost;
    for (const Canvas* canvas : Canvas::BackToFront()) {
        if (canvas->BoundCamera() && !canvas->BoundCamera()->Owner().IsActive()) continue;
        for (const Placement& placement : LayOut(*canvas)) {
            if (placement.isTouchable && placement.Covers(point) && TakesTouches(*placement.object)) {
                topmost = placement.object;
            }
        }
    }
    return topmost;
}

void UiInput::Process() {
    if (IsEditing()) Guarded("a UI handler", [this] { _edited->ReadKeyboard(); });

    for (const Touch& touch : Input::Touches()) {
        Guarded("a UI handler", [&] {
            if (!_press && touch.phase == TouchPhase::Began) return Begin(touch);
            if (!_press || _press->fingerId != touch.fingerId) return;
            touch.IsOver() ? End(touch) : Move(touch);
        });
    }
}

void UiInput::Begin(const Touch& touch) {
    const Ref<SceneObject> object = ObjectAt(touch.position);
    const Ref<Control> control = HandlerOf<Control>(object);
    if (object) _press = {touch.fingerId, touch.position, nullptr, HandlerOf<ScrollView>(object)};
    if (control && control->CanBeUsed()) {
        _press->control = control;
        control->_isHeld = true;
    }
    if (IsEditing() && control != Ref<Control>(_edited)) _edited->EndEditing(_edited->onDeselect);
}

void UiInput::Move(const Touch& touch) {
    ScrollView* const scrollView = _press->scrollView.Get();
    if (!scrollView || !scrollView->IsActiveAndEnabled()) return;

    const float travelled = (touch.position.y - _press->start.y) / PixelsPerUnit();
    if (!_press->isDragging && scrollView->CanScroll() && std::abs(travelled) > DragThreshold) {
        _press->isDragging = true;
        Release();
    }
    scrollView->Drag(_press->isDragging ? touch.delta.y / PixelsPerUnit() : 0);
}

void UiInput::End(const Touch& touch) {
    // Released first, so that it is back at its full size when the finger's place is judged.
    const Ref<Control> control = Release();
    _press.reset();
    if (touch.phase == TouchPhase::Canceled || !control || !control->CanBeUsed()) return;
    if (HandlerOf<Control>(ObjectAt(touch.position)) != control) return;

    _edited = dynamic_cast<InputField*>(control.Get());
    control->OnTap();
}

Ref<Control> UiInput::Release() {
    if (_press->control) _press->control->_isHeld = false;
    return std::exchange(_press->control, nullptr);
}

bool UiInput::IsEditing() const {
    return _edited && _edited->IsEditing();
}

}  // namespace Engine

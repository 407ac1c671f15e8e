#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

/// How large UI objects are. Widths are settled first, since the height of a text depends on its width.
namespace Engine {

template <class T>
T* EnabledComponent(const SceneObject& object) {
    T* const component = object.TryGetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

/// Visits the enabled graphics of `object`, in the order they are drawn.
template <class Visit>
void ForEachGraphic(const SceneObject& object, Visit&& visit) {
    for (const auto& component : object.Components()) {
        const auto* const graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsActiveAndEnabled()) visit(*graphic);
    }
}

/// Visits the active children that are on their parent's canvas.
template <class Visit>
void ForEachUiChild(const SceneObject& parent, Visit&& visit) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        if (child.IsActive() && !child.TryGetComponent<Canvas>()) visit(child);
    }
}

/// The object's own, or one that fills.
const RectTransform& RectTransformOf(const SceneObject& object);

/// What the object's layout, or else its graphic and its children, need when there is no more than `width`.
Vec2 ContentSize(const SceneObject& object, float width);

/// What the object needs with its margin when there is no more than `width`. To fill is to need what it holds.
Vec2 NeededSize(const SceneObject& object, float width);

/// Where the object lies in `slot`. `align` stands in for an anchor that it lacks.
Rect RectInSlot(const SceneObject& object, const Rect& slot, Anchor align);

}  // namespace Engine

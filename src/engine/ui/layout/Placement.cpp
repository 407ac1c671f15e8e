/*
 * Walks a canvas from its root and works out the rectangle, transform, clip and tint of the
 * objects on it. A child starts as a copy of its parent's Placement and changes its own part, so
 * fades, scales and clips add up on the way down. Parents are listed before their children. LayOut
 * and FindPlacement share one LayoutPass, so a search can overwrite the list that an earlier span
 * points to.
 */
#include "engine/ui/layout/Placement.h"

#include <cmath>

#include "engine/core/Global.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/layout/Measure.h"

namespace Engine {
namespace {

/// The object's local pose, as far as it lies in the plane.
Transform2D LocalTransform(const SceneObject& object, const Rect& rect) {
    // Turning the right-hand axis and reading its angle in the plane drops any tilt out of it.
    const Vec3 right = object.LocalRotation() * Axis::Right;
    const Vec2 pivot = rect.PointAt(RectTransformOf(object).pivot.value_or(Anchors::Center).share);
    Transform2D transform = Transform2D::About(pivot, object.LocalScale(), glm::degrees(std::atan2(right.y, right.x)));
    // Added last, so that the object's own scale and rotation do not alter the shift.
    transform.offset += Vec2(object.LocalPosition());
    return transform;
}

void ApplyLook(Placement& placement) {
    if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(*placement.object)) {
        placement.tint.a *= Clamp01(group->alpha);
        // Once false, it stays false for what lies below.
        placement.isTouchable &= group->blocksTouches;
    }
    if (const Control* control = EnabledComponent<Control>(*placement.object)) {
        placement.tint = Tinted(placement.tint, control->Tint());
        placement.toScreen = placement.toScreen * Transform2D::About(placement.rect.Center(), Vec2(control->Scale()));
    }
}

/// Keeps its lists from one pass to the next, so that a pass allocates nothing.
class LayoutPass {
public:
    std::span<const Placement> Run(const Canvas& canvas) {
        const Vec2 screen = CurrentPlatform().screen->Size();
        const float scale = PixelsPerUnit();
        _placements.clear();
        Add({&canvas.Owner(), {{}, screen / scale}, Transform2D::About({}, Vec2(scale)), {{}, screen}});
        return _placements;
    }

private:
    void Add(Placement placement) {
        ApplyLook(placement);
        // Listed before a scroll view changes the rectangle and the clip, which apply to its
        // children and not to itself.
        _placements.push_back(placement);

        const SceneObject& object = *placement.object;
        if (ScrollView* scrollView = EnabledComponent<ScrollView>(object)) {
            placement.clip = placement.clip.Intersection(placement.toScreen.BoundsOf(placement.rect));
            // This also renews the view's scroll range.
            placement.rect = scrollView->ContentRect(placement.rect, ContentSize(object, placement.rect.Size().x).y);
        }
        AddChildren(placement);
    }

    void AddChildren(const Placement& parent) {
        // An index, since nested layouts append to the same list and may move it in memory.
        const std::size_t firstSlot = _slots.size();
        const Layout* const layout = EnabledComponent<Layout>(*parent.object);
        if (layout) layout->Arrange(parent.rect, _slots);

        std::size_t slot = firstSlot;
        ForEachUiChild(*parent.object, [&](SceneObject& object) {
            Placement child = parent;
            child.object = &object;
            child.rect = layout ? RectInSlot(object, _slots[slot++], layout->align)
                                : RectInSlot(object, parent.rect, Anchors::Center);
            child.toScreen = parent.toScreen * LocalTransform(object, child.rect);
            Add(child);
        });
        // Drops this layout's slots and leaves those of the layouts above.
        _slots.resize(firstSlot);
    }

    std::vector<Placement> _placements;
    /// A stack: the slots of each layout on the way down.
    std::vector<Rect> _slots;
};

}  // namespace

bool Placement::Covers(Vec2 screenPoint) const {
    // The rectangle is tested in canvas units, so a rotated object is hit by its true shape; the
    // clip is in pixels. A transform that cannot be undone covers nothing.
    const std::optional<Vec2> point = toScreen.Undo(screenPoint);
    return point && rect.Contains(*point) && clip.Contains(screenPoint);
}

float PixelsPerUnit() {
    return static_cast<float>(CurrentPlatform().screen->Size().x) / Canvas::DesignWidth;
}

std::span<const Placement> LayOut(const Canvas& canvas) {
    return Global<LayoutPass>().Run(canvas);
}

std::optional<Placement> FindPlacement(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return std::nullopt;
    for (const Placement& placement : LayOut(*canvas)) {
        // Returned as a copy, so it outlives the next pass.
        if (placement.object == &object) return placement;
    }
    return std::nullopt;
}

}  // namespace Engine

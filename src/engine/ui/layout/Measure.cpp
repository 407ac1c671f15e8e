/*
 * Works out how large UI objects are from their content, and where they lie in the room they get.
 * NeededSize and ContentSize call each other down the tree: one applies an object's own sizes and
 * margin, the other asks its layout, or else its children and graphics. RectInSlot then turns
 * given room into a rectangle.
 */
#include "engine/ui/layout/Measure.h"

#include "engine/core/Global.h"
#include "engine/ui/layout/Layouts.h"

namespace Engine {
namespace {

using Kind = Length::Kind;

struct Defaults {
    RectTransform filling;
};

/// `fillsWith` is the size along an axis that fills; without it, such an axis fits.
Vec2 SizeOf(const SceneObject& object, const RectTransform& transform, float room, std::optional<Vec2> fillsWith) {
    const auto given = [&](const Length& length, int axis) -> std::optional<float> {
        if (length.kind == Kind::Fixed) return length.fixed;
        if (length.kind == Kind::Fill && fillsWith) return (*fillsWith)[axis];
        return std::nullopt;
    };
    const std::optional<float> width = given(transform.width, 0);
    const std::optional<float> height = given(transform.height, 1);
    if (width && height) return {*width, *height};

    // The settled width goes in, so that wrapped text reports its height at that width.
    const Vec2 content = ContentSize(object, width.value_or(room));
    return {width.value_or(content.x), height.value_or(content.y)};
}

}  // namespace

const RectTransform& RectTransformOf(const SceneObject& object) {
    const RectTransform* const own = object.TryGetComponent<RectTransform>();
    return own ? *own : Global<Defaults>().filling;
}

Vec2 ContentSize(const SceneObject& object, float width) {
    if (const Layout* layout = EnabledComponent<Layout>(object)) return layout->NaturalSize(width);

    Vec2 size{0};
    // Without a layout the children overlap, so the largest counts rather than the sum.
    ForEachUiChild(object, [&](const SceneObject& child) { size = glm::max(size, NeededSize(child, width)); });
    ForEachGraphic(object, [&](const Graphic& graphic) { size = glm::max(size, graphic.NaturalSize(width)); });
    return size;
}

Vec2 NeededSize(const SceneObject& object, float width) {
    const RectTransform& transform = RectTransformOf(object);
    const Vec2 margins = transform.margin.Total();
    return SizeOf(object, transform, std::max(width - margins.x, 0.0f), std::nullopt) + margins;
}

Rect RectInSlot(const SceneObject& object, const Rect& slot, Anchor align) {
    const RectTransform& transform = RectTransformOf(object);
    const Rect area = slot.Inset(transform.margin);
    const Vec2 size = SizeOf(object, transform, area.Size().x, area.Size());

    const Anchor anchor = transform.anchor.value_or(align);
    // A pivot that is not given follows the anchor: in an area 400 wide, a size of 100 at a share
    // of 1 starts at 400 - 100 = 300 and ends flush with the edge.
    Vec2 corner = area.PointAt(anchor.share) - transform.pivot.value_or(anchor).share * size;
    // A filling axis covers the area from its start, whatever its pivot.
    if (transform.width.kind == Kind::Fill) corner.x = area.min.x;
    if (transform.height.kind == Kind::Fill) corner.y = area.min.y;
    return Rect::At(corner + transform.position, size);
}

}  // namespace Engine

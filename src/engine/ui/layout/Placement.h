#pragma once

#include <optional>
#include <span>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Canvas;

/// Where and how one object of a canvas appears. Nothing keeps it: it is worked out afresh when a frame is drawn or
/// a finger asks, so it is never stale and costs nothing in between.
struct Placement {
    SceneObject* object = nullptr;
    /// In the canvas's units, before any scale or rotation.
    Rect rect;
    Transform2D toScreen;
    /// The part of the screen that the scroll views above it let through.
    Rect clip;
    /// From the groups and the controls that it is part of.
    Color tint;
    bool isTouchable = true;

    Vec2 ScreenCenter() const { return toScreen(rect.Center()); }
    bool Covers(Vec2 screenPoint) const;
};

/// How many of the screen's pixels make one unit of a canvas.
float PixelsPerUnit();

/// The canvas's active objects in the order they are drawn. Good until the next call.
std::span<const Placement> LayOut(const Canvas& canvas);

/// Nothing for an object that is inactive, or on no enabled canvas.
std::optional<Placement> FindPlacement(const SceneObject& object);

}  // namespace Engine

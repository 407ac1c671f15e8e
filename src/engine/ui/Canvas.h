#pragma once

#include <span>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Roster.h"
#include "engine/render/Camera.h"

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

/// The root of a piece of UI. It covers the screen, which is 1080 units wide (1080 x 2400 on the phone), wherever its
/// object is and even below another canvas. Its objects are drawn in the order of the tree: a child over its parent,
/// a later child over an earlier one. Layers play no part.
///
///     "Canvas": { "sortOrder": 10 }
///     "Canvas": { "renderMode": "ScreenSpaceCamera", "camera": "#UICamera" }
///
/// A canvas that is bound to a camera is drawn over that camera's picture, and only when the camera is drawn. Any
/// other, one whose camera is missing included, is drawn over all cameras.
class Canvas final : public Component {
public:
    static constexpr bool OnePerObject = true;
    static constexpr float DesignWidth = 1080;

    void Describe(Fields& fields) override;

    /// Null for an overlay.
    const Camera* BoundCamera() const;

    /// The enabled canvases, the lowest first. Good until the next call.
    static std::span<Canvas* const> BackToFront();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera;
    /// Higher is on top; of equals the nearer, then the one that was enabled last.
    int sortOrder = 0;
    /// From the camera, in metres.
    float planeDistance = 100;

private:
    void OnEnable() override;
    void OnDisable() override;

    RosterPlace _place;
};

/// Fades its object and all below it: `"CanvasGroup": { "alpha": 0.5 }`. What is faded still takes touches, unless
/// "blocksTouches" is false, which lets them pass through the whole tree.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    float alpha = 1;
    bool blocksTouches = true;
};

}  // namespace Engine

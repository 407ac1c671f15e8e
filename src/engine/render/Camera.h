#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Roster.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

class BackgroundPainter;

enum class CameraRenderType { Base, Overlay };

/// What a camera wipes before it draws. `Color` wipes depth too; an overlay camera never wipes colour.
enum class ClearMode { Color, Depth, Nothing };

/// A view of the scene along its object's forward direction, filling the screen.
///
///     "Camera": { "fieldOfView": 60, "nearClip": 0.1, "farClip": 1000, "cullingMask": ["Default"],
///                 "clear": "Color", "clearColor": "#000000", "renderType": "Base", "order": 0, "stack": ["#Effects"] }
///
/// Each enabled base camera is drawn, then the cameras of its stack: each while its object is active, whatever its
/// enabled flag. An occluder that any of them sees hides what lies behind it in all of them.
///
/// Screen points are in pixels and viewport points run from 0 to 1, both from the bottom left. The z of either is
/// the distance ahead of the camera, negative behind it.
class Camera : public Component {
public:
    static constexpr bool OnePerObject = true;

    /// The first enabled camera whose object has the tag "MainCamera".
    static Ref<Camera> Main();

    /// From the bottom of the screen to its top, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 1000;
    LayerMask cullingMask;
    ClearMode clear = ClearMode::Color;
    Color clearColor{0, 0, 0, 1};
    CameraRenderType renderType = CameraRenderType::Base;
    /// Of several base cameras, the lowest is drawn first.
    int order = 0;
    /// Drawn over a base camera, first to last.
    std::vector<Ref<Camera>> stack;
    /// Paints what lies behind all that a base camera draws. It is called only for a frame that is drawn.
    std::function<void(BackgroundPainter&)> background;

    glm::ivec2 PixelSize() const;
    /// Width over height.
    float Aspect() const;
    Mat4 Projection() const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;

    /// Each starts on the near plane.
    Ray ViewportPointToRay(const Vec2& viewport) const;
    Ray ScreenPointToRay(const Vec2& screen) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of what is seen one metre ahead.
    Vec2 HalfExtents() const;

    RosterPlace _place;
};

}  // namespace Engine

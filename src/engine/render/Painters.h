#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"

/// What the renderer hands to those who draw something of their own into a frame. A painter is good only during
/// the call that it was given to.
namespace Engine {

class Material;
class Mesh;
class Texture;

struct ScreenVertex {
    /// In screen pixels from the bottom left, whatever size the frame is drawn at.
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

struct ScreenRect {
    Vec2 min{0};
    Vec2 max{0};
};

struct ScreenBatch {
    /// Three vertices a triangle, either way round.
    std::span<const ScreenVertex> triangles;
    /// Without one the material's serves, or plain white.
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    /// Nothing is drawn outside it.
    std::optional<ScreenRect> clip;
};

/// Blends flat triangles over all that is drawn so far. Neither depth nor occluders touch them.
class ScreenPainter {
public:
    /// Draws at once, so the batch may be reused when this returns.
    virtual void Draw(const ScreenBatch& batch) = 0;

protected:
    ~ScreenPainter() = default;
};

/// Draws a world of its own behind a camera's scene, through that camera's lens. However near its things are, they
/// hide nothing of the scene.
class BackgroundPainter {
public:
    /// The camera's, with clip planes of the background's own: 0.1 and 1000 m.
    virtual const Mat4& Projection() const = 0;
    /// Where that world is seen from; set it before drawing. At first it is the camera's pose.
    virtual void SetViewPose(const Pose& pose) = 0;
    /// Culled, sorted and batched as the scene is. The mesh and the material must last until the frame is drawn.
    virtual void Draw(const Mesh& mesh, const Material& material, const Mat4& transform = Mat4(1),
                      const Color& tint = {}) = 0;

protected:
    ~BackgroundPainter() = default;
};

}  // namespace Engine

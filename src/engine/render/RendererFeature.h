#pragma once

#include <vector>

namespace Engine {

class Camera;
class Material;
class RenderTarget;
class Texture;

/// What a pass may do to the frame.
class RenderContext {
public:
    /// What the cameras have drawn so far.
    virtual RenderTarget& CameraColor() = 0;

    /// Replaces all of `to` with `from`, or with what `material` makes of it: its shader finds `from` as `_BaseMap`.
    virtual void Blit(const Texture& from, RenderTarget& to, const Material* material = nullptr) = 0;

    /// Draws the background of `camera` alone.
    virtual void DrawBackground(const Camera& camera, RenderTarget& to) = 0;

protected:
    ~RenderContext() = default;
};

enum class RenderPassEvent { AfterOpaques, AfterTransparents };

/// A step of one's own in the drawing of a camera. It runs for the base camera and for each camera of its stack that
/// has something to draw, before that camera's UI. An error in it is logged and ends only the pass.
class RenderPass {
public:
    explicit RenderPass(RenderPassEvent event) : _event(event) {}
    virtual ~RenderPass() = default;

    RenderPassEvent When() const { return _event; }
    virtual void Execute(RenderContext& context) = 0;

private:
    RenderPassEvent _event;
};

/// An extension of the renderer; see `Graphics::features`.
class RendererFeature {
public:
    virtual ~RendererFeature() = default;

    bool IsActive() const { return _active; }
    void SetActive(bool active) { _active = active; }

    /// Asked in each drawn frame while it is active. The passes must last until the frame is drawn.
    virtual void AddRenderPasses(std::vector<RenderPass*>& queue) = 0;

private:
    bool _active = true;
};

}  // namespace Engine

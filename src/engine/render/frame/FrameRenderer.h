#pragma once

#include <optional>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/frame/SceneCollector.h"
#include "engine/render/gl/GpuDevice.h"

namespace Engine {

/// Draws cameras with their stacks, backgrounds, passes and UI in the right order. Making it starts the graphics
/// device, so `Graphics` does that only for the first drawing.
class FrameRenderer final : private ScreenPainter, private RenderContext {
public:
    /// Every enabled base camera, then what lies over everything.
    void DrawScreen(glm::ivec2 size, Edges edges, Bitmap& into);
    void DrawCamera(const Camera& camera, RenderTarget& target);
    void Read(const RenderTarget& target, Bitmap& into);

private:
    void Begin(RenderTarget& target);
    void DrawStack(const Camera& base);
    void Collect(const Camera& camera, LayerMask occluding);
    void DrawCalls(const DrawList& list, DrawStage stage);
    void PaintBackground(const Camera& camera, const RenderTarget& target);
    void RunPasses(RenderPassEvent event);
    void PaintScreen(const Camera* after);

    void Draw(const ScreenBatch& batch) override;
    RenderTarget& CameraColor() override { return *_target; }
    void Blit(const Texture& from, RenderTarget& to, const Material* material) override;
    void DrawBackground(const Camera& camera, RenderTarget& to) override;

    GpuDevice _device;
    SceneCollector _collector;
    DrawList _scene;
    DrawList _background;
    std::optional<RenderTarget> _screen;
    std::optional<RenderTarget> _doubledScreen;

    // Those of the drawing that is under way.
    RenderTarget* _target = nullptr;
    std::vector<RenderPass*> _passes;
    std::vector<const Camera*> _baseCameras;
    std::vector<const Camera*> _stack;
};

}  // namespace Engine

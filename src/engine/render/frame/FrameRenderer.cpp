/*
 * Draws whole frames from cameras. Begin sets the target and gathers the passes of the active
 * features; then DrawStack goes through a base camera and its overlays, collecting each one's
 * scene into a draw list and drawing it by stages with passes and UI between. Screen drawings do
 * this for all base cameras in order and finish with what lies on top. The target, passes and
 * camera lists are shared state of the drawing under way, so Begin must come before DrawStack.
 */
#include "engine/render/frame/FrameRenderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr Color Black{0, 0, 0, 1};

class BackgroundCollector final : public BackgroundPainter {
public:
    BackgroundCollector(DrawList& list, const Camera& camera, int pixelHeight) : _list(list) {
        const Mat4 projection = glm::perspective(glm::radians(camera.fieldOfView), camera.Aspect(), 0.1f, 1000.0f);
        _list.Begin({camera.Owner().GetPose(), projection, pixelHeight});
    }

    const Mat4& Projection() const override { return _list.GetView().projection; }
    // Starts the list anew, so what was drawn before this call is lost: the pose has to be set
    // first.
    void SetViewPose(const Pose& pose) override { _list.Begin({pose, Projection(), _list.GetView().pixelHeight}); }
    void Draw(const Mesh& mesh, const Material& material, const Mat4& transform, const Color& tint) override {
        _list.Add(mesh, material, transform, tint);
    }

private:
    DrawList& _list;
};

// Makes a new target just when the size has changed, so that steady frames reuse the same one.
RenderTarget& OfSize(std::optional<RenderTarget>& target, glm::ivec2 size) {
    return target && target->Size() == size ? *target : target.emplace(size);
}

void ListBaseCameras(std::vector<const Camera*>& cameras) {
    cameras.clear();
    Global<Roster<Camera>>().ForEach([&](const Camera& camera) {
        if (camera.renderType != CameraRenderType::Base) return;
        // Keeps the list sorted while it is built. Cameras of equal order stay as the roster gives
        // them: a second 0 goes after the first 0 and before a 1.
        cameras.insert(std::ranges::upper_bound(cameras, camera.order, {}, &Camera::order), &camera);
    });
}

void ListStack(const Camera& base, std::vector<const Camera*>& cameras) {
    cameras = {&base};
    for (const Ref<Camera>& overlay : base.stack) {
        if (overlay && overlay.Get() != &base && overlay->Owner().IsActive()) cameras.push_back(overlay.Get());
    }
}

}  // namespace

void FrameRenderer::DrawScreen(glm::ivec2 size, Edges edges, Bitmap& into) {
    RenderTarget& screen = OfSize(_screen, size);
    // With smooth edges, a screen of 1920 by 1080 is drawn at 3840 by 2160, and the blit below
    // shrinks it.
    Begin(edges == Edges::Smooth ? OfSize(_doubledScreen, 2 * size) : screen);

    ListBaseCameras(_baseCameras);
    for (const Camera* camera : _baseCameras) DrawStack(*camera);
    PaintScreen(nullptr);
    _collector.PaintScreenParticles(*this);

    // Until this blit, the smaller target holds nothing of the new frame, so it must come before
    // Read.
    if (edges == Edges::Smooth) Blit(*_doubledScreen, screen, nullptr);
    Read(screen, into);
}

void FrameRenderer::DrawCamera(const Camera& camera, RenderTarget& target) {
    Begin(target);
    DrawStack(camera);
}

void FrameRenderer::Read(const RenderTarget& target, Bitmap& into) {
    _device.Begin();
    _device.SetTarget(target);
    _device.ReadTarget(into);
}

void FrameRenderer::Begin(RenderTarget& target) {
    _target = &target;
    _device.Begin();
    _device.SetTarget(target);
    _device.ClearColor(Black);

    _passes.clear();
    for (const auto& feature : Global<Graphics>().features) {
        if (feature && feature->IsActive()) feature->AddRenderPasses(_passes);
    }
}

void FrameRenderer::DrawStack(const Camera& base) {
    ListStack(base, _stack);
    LayerMask occluding{0};
    // Each camera gets the occluders of the whole stack: if one sees layer bits 1 and another 4,
    // both get occluders on 5.
    for (const Camera* camera : _stack) occluding.bits |= camera->cullingMask.bits;

    if (base.clear == ClearMode::Color) _device.ClearColor(base.clearColor);
    if (base.background) PaintBackground(base, *_target);

    // A camera with nothing to show leaves its depth clear, and the occluders that follow it, to the next.
    bool owesClear = base.background != nullptr;
    for (const Camera* camera : _stack) {
        owesClear |= camera->clear != ClearMode::Nothing;
        Collect(*camera, occluding);
        const bool shows = _scene.ShowsAnything();
        // The debt is settled only by a camera that shows something. If the base clears but shows
        // nothing, the clear is made for the first overlay that does, even when that overlay asks
        // for none.
        if (shows && std::exchange(owesClear, false)) _device.ClearDepth();
        if (shows) DrawCalls(_scene, DrawStage::Occluders);
        // The base camera runs the passes even with an empty scene, so effects still reach a frame
        // that has only a background.
        if (shows || camera == &base) {
            DrawCalls(_scene, DrawStage::Opaque);
            RunPasses(RenderPassEvent::AfterOpaques);
            DrawCalls(_scene, DrawStage::Blended);
            RunPasses(RenderPassEvent::AfterTransparents);
        }
        PaintScreen(camera);
    }
}

void FrameRenderer::Collect(const Camera& camera, LayerMask occluding) {
    _scene.Begin({camera.Owner().GetPose(), camera.Projection(), _target->Size().y});
    _collector.Collect(_scene, camera.cullingMask, occluding);
    // The calls are made in here, so nothing can be drawn from the list before it.
    _scene.Finish();
}

void FrameRenderer::DrawCalls(const DrawList& list, DrawStage stage) {
    for (const DrawCall& call : list.Calls(stage)) _device.Draw(call, list.GetView());
}

void FrameRenderer::PaintBackground(const Camera& camera, const RenderTarget& target) {
    BackgroundCollector collector(_background, camera, target.Size().y);
    // If the painter fails, what it had added so far is still drawn.
    Guarded("a camera's background", [&] { camera.background(collector); });
    _background.Finish();

    // The background's meshes hide one another by depth. DrawStack then owes another clear, or
    // they could hide the scene as well.
    _device.ClearDepth();
    for (const DrawStage stage : {DrawStage::Occluders, DrawStage::Opaque, DrawStage::Blended}) {
        DrawCalls(_background, stage);
    }
}

void FrameRenderer::RunPasses(RenderPassEvent event) {
    for (RenderPass* pass : _passes) {
        if (pass->When() != event) continue;
        Guarded("a render pass", [&] { pass->Execute(*this); });
        // A pass may have left the device on another target, through Blit or DrawBackground. This
        // also runs after a pass that failed, so the next draw calls reach the camera's target.
        _device.SetTarget(*_target);
    }
}

void FrameRenderer::PaintScreen(const Camera* after) {
    Guarded("painting the screen", [&] { Global<Graphics>().paintingScreen(*this, after); });
}

void FrameRenderer::Draw(const ScreenBatch& batch) {
    // Passes the screen's size rather than the target's, which can differ, as it does when it is
    // doubled for smooth edges.
    _device.Draw(batch, CurrentPlatform().screen->Size());
}

void FrameRenderer::Blit(const Texture& from, RenderTarget& to, const Material* material) {
    if (&from == &to) throw ArgumentError("A target cannot be drawn into itself");
    _device.SetTarget(to);
    _device.Cover(from, material);
}

// Can be called by a pass between the opaque and blended stages. It fills a list of its own, since
// the blended calls of the scene's list are still to be drawn.
void FrameRenderer::DrawBackground(const Camera& camera, RenderTarget& to) {
    _device.SetTarget(to);
    _device.ClearColor(camera.clearColor);
    if (camera.background) PaintBackground(camera, to);
}

}  // namespace Engine

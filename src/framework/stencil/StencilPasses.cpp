/*
 * Implements the two steps of the occlusion: after the opaque objects the bare camera image is
 * drawn into a separate target, and after the transparent ones the finished picture is sent
 * through the material.
 */
#include "framework/stencil/StencilPasses.h"

#include "engine/xr/ARCameraBackground.h"

namespace Templates::Shared::StencilOcclusion {

RenderBackgroundPass::RenderBackgroundPass(Asset<RenderTarget> backgroundTexture, Ref<Camera> camera)
    : RenderPass(RenderPassEvent::AfterOpaques), _backgroundTexture(std::move(backgroundTexture)), _camera(camera) {
    // Checked on construction, so a wrong camera fails during setup and not in the middle of a
    // frame.
    if (!camera->Owner().GetComponent<ARCameraBackground>()) {
        throw NullReferenceError("AR CameraBackground expected on camera!");
    }
}

void RenderBackgroundPass::Execute(RenderContext& context) {
    context.DrawBackground(*_camera, *_backgroundTexture);
}

StencilOcclusionRenderPass::StencilOcclusionRenderPass(Asset<Material> segmentationMaterial)
    : RenderPass(RenderPassEvent::AfterTransparents), _segmentationMaterial(std::move(segmentationMaterial)) {}

void StencilOcclusionRenderPass::Execute(RenderContext& context) {
    RenderTarget& cameraColor = context.CameraColor();
    // Made on first use and kept between frames. Both dimensions count: going from 1080 by 1920 to
    // 1920 by 1080 replaces it.
    if (!_tmp || _tmp->Size() != cameraColor.Size()) _tmp.emplace(cameraColor.Size());
    context.Blit(cameraColor, *_tmp, _segmentationMaterial.get());
    context.Blit(*_tmp, cameraColor);
}

}  // namespace Templates::Shared::StencilOcclusion

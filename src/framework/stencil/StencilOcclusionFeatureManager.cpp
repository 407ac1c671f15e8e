/*
 * Feeds the occlusion material and hands the passes to the renderer feature. Setup creates the
 * camera image target, the fallback mask and the two passes, and must come before Enable, which
 * copies the pass list as it is then. While running, camera frames update the display matrix and
 * callers replace the mask. Teardown undoes Setup, and Setup can then build everything anew.
 */
#include "framework/stencil/StencilOcclusionFeatureManager.h"

#include "framework/stencil/StencilPasses.h"

namespace Templates::Shared::StencilOcclusion {

StencilOcclusionFeatureManager::StencilOcclusionFeatureManager(
    Ref<Camera> camera, Asset<Material> material, std::shared_ptr<StencilOcclusionRendererFeature> rendererFeature,
    Ref<ARCameraManager> arCameraManager)
    : _camera(camera),
      _stencilOcclusionMaterial(std::move(material)),
      _stencilOcclusionRendererFeature(std::move(rendererFeature)),
      _arCameraManager(arCameraManager) {
    Utils::CheckObject(_stencilOcclusionMaterial, "material");
    Utils::CheckObject(_stencilOcclusionRendererFeature, "rendererFeature");
    _arCameraManager->frameReceived.Add(this, &StencilOcclusionFeatureManager::OnCameraFrameReceived);
}

void StencilOcclusionFeatureManager::Setup() {
    // The target comes before the passes because the background pass takes its own reference to
    // it. Its size is the camera's at this moment.
    SetBackgroundTexture(std::make_shared<RenderTarget>(_camera->PixelSize()));
    _emptyMask = std::make_shared<Texture>(Bitmap({1, 1}), MipMaps::Off);
    SetStencilTexture(_emptyMask);
    _renderPasses = {std::make_shared<RenderBackgroundPass>(_backgroundTexture, _camera),
                     std::make_shared<StencilOcclusionRenderPass>(_stencilOcclusionMaterial)};
}

void StencilOcclusionFeatureManager::Teardown() {
    // The renderer feature holds its own copy of the pass list, so clearing ours alone would leave
    // the passes running.
    Disable();
    _renderPasses.clear();
    SetBackgroundTexture(nullptr);
    // Dropped before the call below, since a null texture falls back to this mask and the material
    // would otherwise keep it.
    _emptyMask.reset();
    SetStencilTexture(nullptr);
}

void StencilOcclusionFeatureManager::SetStencilTexture(Asset<Texture> texture) {
    // A shader reads a missing texture as white, which would hide the whole scene.
    _stencilTexture = texture ? std::move(texture) : _emptyMask;
    _stencilOcclusionMaterial->SetTexture("_MaskTexture", _stencilTexture);
}

void StencilOcclusionFeatureManager::SetShowMaskMode(bool show) {
    _showMaskOnly = show;
    _stencilOcclusionMaterial->SetInt("_ShowMaskOnly", show ? 1 : 0);
}

void StencilOcclusionFeatureManager::OnCameraFrameReceived(const ARCameraFrame& frame) {
    // A frame without a matrix leaves the last one in force.
    if (frame.displayMatrix) _stencilOcclusionMaterial->SetMatrix("_LudraDisplayTransform", *frame.displayMatrix);
}

void StencilOcclusionFeatureManager::SetBackgroundTexture(Asset<RenderTarget> texture) {
    _backgroundTexture = std::move(texture);
    _stencilOcclusionMaterial->SetTexture("_BackgroundTexture", _backgroundTexture);
}

}  // namespace Templates::Shared::StencilOcclusion

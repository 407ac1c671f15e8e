#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/xr/ARCameraManager.h"
#include "framework/stencil/StencilOcclusionRendererFeature.h"

namespace Templates::Shared::StencilOcclusion {

/// Owns the passes and the textures of the stencil occlusion, and keeps its material's parameters up to date.
class StencilOcclusionFeatureManager final : public Object {
public:
    StencilOcclusionFeatureManager(Ref<Camera> camera, Asset<Material> material,
                                   std::shared_ptr<StencilOcclusionRendererFeature> rendererFeature,
                                   Ref<ARCameraManager> arCameraManager);

    /// Makes the passes, with a mask that hides nothing.
    void Setup();
    void Teardown();

    void Enable() { _stencilOcclusionRendererFeature->Enable(_renderPasses); }
    void Disable() { _stencilOcclusionRendererFeature->Disable(); }

    /// White where the camera image is to be put back. Null hides nothing.
    void SetStencilTexture(Asset<Texture> texture);

    /// Whether the mask is shown in place of the scene.
    bool MaskMode() const { return _showMaskOnly; }
    void SetShowMaskMode(bool show);

private:
    void OnCameraFrameReceived(const ARCameraFrame& frame);
    void SetBackgroundTexture(Asset<RenderTarget> texture);

    Ref<Camera> _camera;
    Asset<Material> _stencilOcclusionMaterial;
    std::shared_ptr<StencilOcclusionRendererFeature> _stencilOcclusionRendererFeature;
    Ref<ARCameraManager> _arCameraManager;

    RenderPasses _renderPasses;
    Asset<RenderTarget> _backgroundTexture;
    Asset<Texture> _stencilTexture;
    Asset<Texture> _emptyMask;
    bool _showMaskOnly = false;
};

}  // namespace Templates::Shared::StencilOcclusion

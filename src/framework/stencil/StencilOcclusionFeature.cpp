/*
 * Joins the component's life cycle to the two managers it is given. Connect takes them over,
 * enabling and disabling are passed on to the occlusion manager, and destruction tears both down.
 * The life cycle methods test for missing managers because the engine may call them before
 * Connect, whereas the mask calls go through Manager, which throws.
 */
#include "framework/stencil/StencilOcclusionFeature.h"

namespace Templates::Shared::StencilOcclusion {

Asset<Material> StencilOcclusionFeature::GenerateShaderMaterial() {
    Asset<Shader> shader = Shader::Find(STENCIL_OCCLUSION_SHADER);
    if (!shader) throw NullReferenceError(fmt::format("Cannot Find Shader: {}!", STENCIL_OCCLUSION_SHADER));
    return std::make_shared<Material>(std::move(shader));
}

void StencilOcclusionFeature::Connect(Ref<AROcclusionManager> occlusionManager,
                                      std::unique_ptr<StencilOcclusionFeatureManager> manager,
                                      std::unique_ptr<ScriptableRendererFeatureManager> rendererFeatureManager) {
    // Managers from an earlier Connect must let go of the renderer before the assignments below
    // destroy them.
    Teardown();
    _occlusionManager = occlusionManager;
    _stencilOcclusionRendererFeatureManager = std::move(manager);
    _rendererFeatureManager = std::move(rendererFeatureManager);
    // OnEnable may already have run without managers, so an enabled component has to start them
    // here.
    if (IsActiveAndEnabled()) OnEnable();
}

void StencilOcclusionFeature::UpdateStencilTexture() {
    Manager().SetStencilTexture(_occlusionManager->HumanStencilTexture());
}

void StencilOcclusionFeature::OnEnable() {
    if (_stencilOcclusionRendererFeatureManager) _stencilOcclusionRendererFeatureManager->Enable();
}

void StencilOcclusionFeature::OnDisable() {
    if (_stencilOcclusionRendererFeatureManager) _stencilOcclusionRendererFeatureManager->Disable();
}

void StencilOcclusionFeature::Teardown() {
    // This also disables the passes, so the feature is inactive by the time it leaves the
    // renderer's list.
    if (_stencilOcclusionRendererFeatureManager) _stencilOcclusionRendererFeatureManager->Teardown();
    if (_rendererFeatureManager) _rendererFeatureManager->Teardown();
}

StencilOcclusionFeatureManager& StencilOcclusionFeature::Manager() const {
    Utils::CheckObject(_stencilOcclusionRendererFeatureManager, "_stencilOcclusionRendererFeatureManager");
    return *_stencilOcclusionRendererFeatureManager;
}

}  // namespace Templates::Shared::StencilOcclusion

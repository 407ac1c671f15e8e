/*
 * Adds one shared feature to the renderer's list and takes it out by identity, through a stored
 * pointer to that list which ResetRendererFeatures renews.
 */
#include "framework/stencil/ScriptableRendererFeatureManager.h"

#include "engine/render/Graphics.h"

namespace Templates::Shared::StencilOcclusion {

ScriptableRendererFeatureManager::FeatureList& ScriptableRendererFeatureManager::GetRendererFeatureList() {
    return Global<Graphics>().features;
}

void ScriptableRendererFeatureManager::Setup(std::shared_ptr<RendererFeature> feature) {
    _scriptableRendererFeature = std::move(feature);
    _rendererFeatures->push_back(_scriptableRendererFeature);
}

void ScriptableRendererFeatureManager::Teardown() {
    // The exchange empties the member, while its temporary keeps the feature alive until the erase
    // is done.
    std::erase(*_rendererFeatures, std::exchange(_scriptableRendererFeature, nullptr));
}

const std::shared_ptr<RendererFeature>& ScriptableRendererFeatureManager::GetRendererFeature() const {
    Utils::CheckObject(_scriptableRendererFeature, "Stencil Occlusion Renderer Feature");
    return _scriptableRendererFeature;
}

void ScriptableRendererFeatureManager::ResetRendererFeatures() {
    // The step is clamped to the end, so an empty list moves nothing. From A, B, C the copy takes
    // B and C before the erase drops them, leaving A behind.
    const auto second = std::ranges::next(_rendererFeatures->begin(), 1, _rendererFeatures->end());
    const FeatureList added(second, _rendererFeatures->end());
    _rendererFeatures->erase(second, _rendererFeatures->end());

    _rendererFeatures = &GetRendererFeatureList();
    _rendererFeatures->insert(_rendererFeatures->end(), added.begin(), added.end());
}

}  // namespace Templates::Shared::StencilOcclusion

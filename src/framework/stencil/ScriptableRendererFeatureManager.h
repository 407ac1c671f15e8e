#pragma once

#include <memory>
#include <vector>

#include "engine/render/RendererFeature.h"
#include "framework/Prelude.h"

namespace Templates::Shared::StencilOcclusion {

/// Puts one feature into the renderer's list, and takes it out again.
class ScriptableRendererFeatureManager {
public:
    using FeatureList = std::vector<std::shared_ptr<RendererFeature>>;

    static FeatureList& GetRendererFeatureList();

    void Setup(std::shared_ptr<RendererFeature> feature);
    void Teardown();

    /// Throws `NullReferenceError` before `Setup` and after `Teardown`.
    const std::shared_ptr<RendererFeature>& GetRendererFeature() const;

    /// Carries all features but the first over to the list that the renderer has now.
    void ResetRendererFeatures();

private:
    std::shared_ptr<RendererFeature> _scriptableRendererFeature;
    FeatureList* _rendererFeatures = &GetRendererFeatureList();
};

}  // namespace Templates::Shared::StencilOcclusion

#pragma once

#include <memory>
#include <vector>

#include "engine/render/RendererFeature.h"
#include "framework/Prelude.h"

namespace Templates::Shared::StencilOcclusion {

using RenderPasses = std::vector<std::shared_ptr<RenderPass>>;

/// Runs the passes that it was given, in order, in each drawn frame. It starts inactive.
class StencilOcclusionRendererFeature final : public RendererFeature {
public:
    StencilOcclusionRendererFeature() { SetActive(false); }

    void Enable(RenderPasses passes) {
        _renderPasses = std::move(passes);
        SetActive(true);
    }

    void Disable() {
        SetActive(false);
        _renderPasses.clear();
    }

private:
    void AddRenderPasses(std::vector<RenderPass*>& queue) override {
        for (const auto& pass : _renderPasses) queue.push_back(pass.get());
    }

    RenderPasses _renderPasses;
};

}  // namespace Templates::Shared::StencilOcclusion

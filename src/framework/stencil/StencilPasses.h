#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RendererFeature.h"
#include "framework/Prelude.h"

namespace Templates::Shared::StencilOcclusion {

/// Keeps a copy of the bare camera image.
class RenderBackgroundPass final : public RenderPass {
public:
    /// Throws `NullReferenceError` for a camera without an `ARCameraBackground`.
    RenderBackgroundPass(Asset<RenderTarget> backgroundTexture, Ref<Camera> camera);

private:
    void Execute(RenderContext& context) override;

    Asset<RenderTarget> _backgroundTexture;
    Ref<Camera> _camera;
};

/// Sends all that is drawn so far through a material.
class StencilOcclusionRenderPass final : public RenderPass {
public:
    explicit StencilOcclusionRenderPass(Asset<Material> segmentationMaterial);

private:
    void Execute(RenderContext& context) override;

    Asset<Material> _segmentationMaterial;
    /// A target cannot be drawn into itself, so the picture goes there and back.
    std::optional<RenderTarget> _tmp;
};

}  // namespace Templates::Shared::StencilOcclusion

#pragma once

#include "engine/xr/AROcclusionManager.h"
#include "framework/stencil/ScriptableRendererFeatureManager.h"
#include "framework/stencil/StencilOcclusionFeatureManager.h"

namespace Templates::Shared::StencilOcclusion {

struct StencilOcclusionFeatureSettings {
    void Describe(Fields& /*fields*/) {}
};

/// Hides the scene behind people, by putting the camera image back wherever the AR session sees one. It does nothing
/// until it is given its managers; from then on they work while it is enabled, and are torn down with it.
class StencilOcclusionFeature final : public Component {
public:
    static constexpr std::string_view STENCIL_OCCLUSION_SHADER = "Test/StencilOcclusion";

    /// Throws `NullReferenceError` when the shader is missing.
    static Asset<Material> GenerateShaderMaterial();

    void Describe(Fields& fields) override { fields("_settings", _settings); }

    const Asset<StencilOcclusionFeatureSettings>& Settings() const { return _settings; }

    /// Both managers have had their `Setup`.
    void Connect(Ref<AROcclusionManager> occlusionManager, std::unique_ptr<StencilOcclusionFeatureManager> manager,
                 std::unique_ptr<ScriptableRendererFeatureManager> rendererFeatureManager);

    // Before `Connect` these three throw `NullReferenceError`.

    /// Takes the session's present outline of people as the mask.
    void UpdateStencilTexture();
    bool MaskMode() const { return Manager().MaskMode(); }
    void SetShowMaskMode(bool show) { Manager().SetShowMaskMode(show); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Teardown(); }

    void Teardown();
    StencilOcclusionFeatureManager& Manager() const;

    Asset<StencilOcclusionFeatureSettings> _settings;
    Ref<AROcclusionManager> _occlusionManager;
    std::unique_ptr<StencilOcclusionFeatureManager> _stencilOcclusionRendererFeatureManager;
    std::unique_ptr<ScriptableRendererFeatureManager> _rendererFeatureManager;
};

}  // namespace Templates::Shared::StencilOcclusion

/*
 * Declares a component that requests occlusion, together with the settings it reads. The two refer
 * to each other: the settings use enums nested in the component, and the component holds an asset
 * of the settings. That is why the settings are only named before the class and defined after it.
 */
#pragma once

#include "ar/AbstractFeature.h"
#include "engine/xr/AROcclusionManager.h"

namespace Orvane::AR {

struct OcclusionFeatureSettings;

/// Asks the AR session for the occlusion in its settings while it is enabled. It belongs beside `OrvaneARMain`.
class OcclusionFeature final : public AbstractFeature {
public:
    static constexpr bool OnePerObject = true;

    using OrvaneOcclusionEnvironmentDepthMode = OcclusionQuality;
    using OrvaneOcclusionHumanStencilMode = OcclusionQuality;
    // Turned into the service's mode by name when the feature is enabled, so these names must
    // exist in OcclusionQuality.
    enum class OrvaneOcclusionHumanDepthMode { Disabled, Fastest, Best };
    enum class OrvaneOcclusionPreferenceMode { Environment, Human };

    void Describe(Fields& fields) override;

    const Asset<OcclusionFeatureSettings>& GetOcclusionFeatureSettings() const { return _occlusionFeatureSettings; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Asset<OcclusionFeatureSettings> _occlusionFeatureSettings;
    Ref<AROcclusionManager> _arOcclusionManager;
};

// `{}` picks the value zero, so human depth starts as Disabled and the preference as Environment.
struct OcclusionFeatureSettings {
    OcclusionFeature::OrvaneOcclusionEnvironmentDepthMode environmentDepthMode{};
    OcclusionFeature::OrvaneOcclusionHumanDepthMode occlusionHumanDepthMode{};
    OcclusionFeature::OrvaneOcclusionHumanStencilMode occlusionHumanStencilMode{};
    OcclusionFeature::OrvaneOcclusionPreferenceMode preferenceMode{};

    void Describe(Fields& fields);
};

}  // namespace Orvane::AR

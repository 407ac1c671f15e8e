/*
 * Copies the occlusion settings into the request of an AROcclusionManager at the default AR
 * camera, and resets that request on disable. Awake finds or adds the manager, so OnEnable relies
 * on it. The settings are read at each enable, so a change made meanwhile takes effect at the next
 * one.
 */
#include "ar/occlusion/OcclusionFeature.h"

#include "ar/OrvaneARMain.h"

namespace Orvane::AR {
namespace {

/// The service's mode of the same name.
template <class ServiceMode, class Mode>
ServiceMode Namesake(Mode mode) {
    // Goes by the enumerator's text, so the two enums may be numbered differently but must share
    // their names. A mode without a namesake makes `value()` throw.
    return ParseEnum<ServiceMode>(ToText(mode)).value();
}

}  // namespace

void OcclusionFeatureSettings::Describe(Fields& fields) {
    fields("environmentDepthMode", environmentDepthMode);
    fields("occlusionHumanDepthMode", occlusionHumanDepthMode);
    fields("occlusionHumanStencilMode", occlusionHumanStencilMode);
    fields("preferenceMode", preferenceMode);
}

void OcclusionFeature::Describe(Fields& fields) {
    fields("_occlusionFeatureSettings", _occlusionFeatureSettings);
}

void OcclusionFeature::Awake() {
    Utils::CheckObject(_occlusionFeatureSettings, "_occlusionFeatureSettings");
    SceneObject& camera = OrvaneARMain::Beside(*this)->GetARCamera(ARCameraType::Default)->Owner();
    _arOcclusionManager = camera.GetComponentInChildren<AROcclusionManager>();
    if (!_arOcclusionManager) _arOcclusionManager = camera.AddComponent<AROcclusionManager>();
    Utils::CheckObject(_arOcclusionManager, "_arOcclusionManager");
}

void OcclusionFeature::OnEnable() {
    AROcclusionModes& requested = _arOcclusionManager->requested;
    const OcclusionFeatureSettings& settings = *_occlusionFeatureSettings;
    // Two of the modes are already OcclusionQuality and pass straight through; the other two have
    // enums of their own and need Namesake.
    requested = {.preference = Namesake<OcclusionPreference>(settings.preferenceMode),
                 .environmentDepth = settings.environmentDepthMode,
                 .humanDepth = Namesake<OcclusionQuality>(settings.occlusionHumanDepthMode),
                 .humanStencil = settings.occlusionHumanStencilMode};
}

void OcclusionFeature::OnDisable() {
    if (_arOcclusionManager) _arOcclusionManager->requested = {};
}

}  // namespace Orvane::AR

/*
 * Runs the butterfly game's own controls on top of the shared queue-line screens. Awake hands the
 * tunables to the debug panel, and Start connects the catch button, whose press goes out through
 * onCatchButterfly. The arrow gauge and the reticle are hidden when the experience starts and
 * shown when a round begins.
 */
#include "experiences/moraby/MorabyUI.h"

namespace Moraby::Scripts {

void MorabyUI::Describe(Fields& fields) {
    QueuelineUI::Describe(fields);
    fields("_morabyExperienceData", _morabyExperienceData);
    fields("_quickTimeEventSystem", quickTimeEventSystem);
    fields("catchButterflyReticle", catchButterflyReticle);
    fields("_catchButterflyButton", _catchButterflyButton);
}

void MorabyUI::Awake() {
    Utils::CheckObject(_morabyExperienceData, "_morabyExperienceData");
    // A reference, because the addresses of its tunables are passed on below; those of a local
    // copy would dangle after Awake.
    MorabyExperienceData& data = *_morabyExperienceData;
    debugController->GenerateDebugUI(
        data.PanelValues({&data.numberOfInteractableButterfliesToSpawn, &data.quickTimeEventSpeed, &data.qteDelay,
                          &data.qteRedEndZoneSize, &data.tandrelScale, &data.tandrelXOffset, &data.tandrelYOffset,
                          &data.tandrelZOffset, &data.butterflyFlyToCameraSpeed, &data.round1GreenBarSize,
                          &data.round2GreenBarSize, &data.round3GreenBarSize}));
}

void MorabyUI::Start() {
    QueuelineUI::Start();
    _catchButterflyButton->onClick.Add(this, &MorabyUI::OnCatchButterflyPressed);
}

void MorabyUI::SetupUIForExperienceStarted() {
    QueuelineUI::SetupUIForExperienceStarted();
    quickTimeEventSystem->Show(false);
    ToggleReticle(false);
}

void MorabyUI::SetupUIForRoundBegin() {
    ToggleReticle(true);
    quickTimeEventSystem->Show(true);
}

void MorabyUI::ToggleReticle(bool value) {
    // Only what is shown has a place on the screen.
    catchButterflyReticle->Owner().SetActive(true);
    // Read between the two SetActive calls, so a call that hides the reticle also brings the
    // position up to date.
    _reticlePosition = catchButterflyReticle->ScreenCenter();
    catchButterflyReticle->Owner().SetActive(value);
}

}  // namespace Moraby::Scripts

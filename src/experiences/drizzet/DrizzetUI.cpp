/*
 * Switches the reticle, the pull hint and the panels as the game moves through a round, and offers
 * the settings for tuning. Each setup here hides the reticle; those for the end of play and for a
 * reset then pass on to the shared base.
 */
#include "experiences/drizzet/DrizzetUI.h"

namespace Drizzet::Scripts {

void DrizzetUI::Describe(Fields& fields) {
    QueuelineUI::Describe(fields);
    fields("reticalObject", reticalObject);
    fields("pullHint", pullHint);
    fields("pullGuide", pullGuide);
}

void DrizzetUI::InjectDependencies(DrizzetExperienceData& expData) {
    DrizzetExperienceData::SlingShotData& sling = expData.slingShotData;
    // The panel gets the settings' own addresses, not copies. A balloon's speed and life are read
    // at launch, so a change to them counts from the next balloon.
    debugController->GenerateDebugUI(expData.PanelValues({
        &expData.anchorTargetDragSpeed,
        &expData.anchorCameraOffset,
        &sling.slingShotPullMultiplier,
        &sling.slingShotBalloonScaleMultiplier,
        &sling.slingShotDragCeil,
        &sling.slingShotDragFloor,
        &sling.slingShotBalloonLifeTime,
        &sling.slingShotBalloonSpeed,
        &sling.slingShotBalloonRotationSpeed,
        &sling.slingShotReleasePercentMin,
        &sling.slingShotFiringDelay,
        &sling.slingShotBalloonSpawnDistance,
        &sling.balloonSplashScale,
    }));
}

void DrizzetUI::SetupUIForNewRound() {
    ShowPanels(false);
    reticalObject->SetActive(false);
}

void DrizzetUI::SetupUIForExperienceGameplayEnded(const std::vector<MinigameManager::LeaderboardEntry>& entries,
                                                  int round, int maxRound) {
    reticalObject->SetActive(false);
    QueuelineUI::SetupUIForExperienceGameplayEnded(entries, round, maxRound);
}

void DrizzetUI::SetupUIForExperienceReset() {
    reticalObject->SetActive(false);
    QueuelineUI::SetupUIForExperienceReset();
}

void DrizzetUI::TogglePullHint(bool show) {
    if (pullHint) pullHint->SetActive(show);
    // Brings the guide back whether the hint is shown or hidden, so a hint put away in mid-pull is
    // whole when it next appears.
    FollowPull(false);
}

void DrizzetUI::FollowPull(bool pulling) {
    if (pullGuide) pullGuide->SetActive(!pulling);
}

}  // namespace Drizzet::Scripts

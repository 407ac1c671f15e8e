/*
 * Runs a flock game on top of the shared round flow. A start press resets score and rounds before
 * the flock is laid out, while a later round enters directly at BeginGameplay. `_spawnedBirdList`
 * ties the steps together: spawning fills it, and the sync, focus and removal steps act only on
 * the birds it holds.
 */
#include "experiences/common/queueline/BirdGameApplication.h"

namespace Templates::Experiences {

void BirdGameApplication::ApplicationUpdate() {
    if (!IsRunning()) return;
    UpdateGameplay();
    // The birds hang from the anchor, so this carries the flock along with the visitor. Rotation
    // is not copied, so looking around does not swing it.
    if (_moveableAnchorTransform) _moveableAnchorTransform->SetPosition(_cameraTransform->Position());
}

void BirdGameApplication::BeginExperience() {
    if (!AdmitVisitor()) return;
    PreparePlay();
    ResetGame();
    BeginGameplay();
    Analytics().PostEvent(AnalyticsEvents::ANALYTICS_EXPERIENCE_START);
}

void BirdGameApplication::UpdateRuntimeValues() {
    _minigameManager.SetTimerPause(true);
    BeginExperience();
}

void BirdGameApplication::BeginGameplay() {
    RemoveUnits();
    SpawnBirdies();
    OnBirdsSpawned();
    _currentExperienceState = GameplayStates::WaitingForAngle;
    AwaitViewingAngle();
}

int BirdGameApplication::GetNumBirdsToSpawnThisRound() const {
    // Summed in 64 bits, so large tunables cannot overflow before UnitCount clamps the result:
    // 4000 + 2000 gives 5000.
    const std::int64_t base = Data().BaseNumberOfUnitsToSpawn.currentValue();
    return UnitCount(base + Data().UnitsToAddForRound(_minigameManager.GameplayRound()));
}

void BirdGameApplication::SpawnBirdies() {
    for (int left = GetNumBirdsToSpawnThisRound(); left > 0; --left) SpawnABird(false);
}

void BirdGameApplication::SpawnABird(bool offScreenOnly) {
    const Vec3 position = SpawnPosition(offScreenOnly);
    SceneObject& bird = *Instantiate(BirdData().birdAnimationTargetPrefab, _moveableAnchorTransform);
    bird.SetLocalScale(Vec3(Data().UnitScale.currentValue()));
    bird.SetPosition(position);
    bird.LookAt(_cameraTransform->Position());
    _spawnedBirdList.push_back(StartFlight(bird));
}

void BirdGameApplication::RemoveUnits() {
    // The list is emptied before the first bird is destroyed, so nothing that runs meanwhile finds
    // a dying bird in it.
    for (const Ref<BirdFlyer>& bird : std::exchange(_spawnedBirdList, {})) {
        if (bird) DestroyImmediate(bird->RootBirdObject);
    }
}

void BirdGameApplication::BirdSyncBreaker() {
    constexpr int MostInStep = 3;
    if (_spawnedBirdList.empty()) return;

    const float time = _spawnedBirdList.front()->AnimTimeData.CurrAnimationTime;
    const auto isInStep = [time](const Ref<BirdFlyer>& bird) { return bird->AnimTimeData.CurrAnimationTime == time; };
    // The front bird counts itself: three equal times pass, and a fourth marks the whole flock.
    if (std::ranges::count_if(_spawnedBirdList, isInStep) <= MostInStep) return;
    for (const Ref<BirdFlyer>& bird : _spawnedBirdList) bird->AnimTimeData.NeedToRandomize = true;
}

void BirdGameApplication::FocusChanged(bool inFocus) {
    QueuelineApplication::FocusChanged(inFocus);
    for (const Ref<BirdFlyer>& bird : _spawnedBirdList) {
        bird->AnimTimeData.JustResumed = inFocus;
        bird->AnimTimeData.OutOfFocus = !inFocus;
    }
}

}  // namespace Templates::Experiences

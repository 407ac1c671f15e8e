/*
 * Runs the rounds of the butterfly game and its work in each frame. `BeginGameplay` clears what is
 * left of the last round, places the environment around the visitor, spawns the plain and the
 * interactable butterflies and waits for the viewing angle. The countdown is left to
 * `StartGameplayNow`, which first sets up the arrow for the round. While the game runs, each frame
 * updates the clock and the anchor, tests what the reticle points at and moves the environment
 * along with the camera.
 */
#include "experiences/moraby/MorabyApplication.h"

#include "engine/physics/Physics.h"

namespace Moraby::Scripts {

void MorabyApplication::Awake() {
    _butterflySpawner = Owner().GetComponent<MorabyButterflySpawner>();
    QueuelineApplication::Awake();
    Utils::CheckObject(_experienceData, "_experienceData");
    JoinViewingAngleEvents();
}

void MorabyApplication::SetupExperience() {
    SetupUI();
    SetupAnchorPoint();
    SetupMinigameManager();
    SetPlatform();
    FindAudioManager();
    StartMusic(SFX_EVENT::BGM_Moraby);
    StartSession();
}

void MorabyApplication::SetupUI() {
    _ui = InstantiateUI<MorabyUI>();
    ConnectUI();
    _ui->onCatchButterfly = UntilQuit(&MorabyApplication::OnCatchButterflyButtonPressed);
    _ui->quickTimeEventSystem->onHit = Bind(this, &MorabyApplication::StopCatchingButterfly);

    MorabyExperienceData& data = Data();
    // A restart is a full `BeginGameplay`: it ends any catch and spawns afresh, so values read at
    // the spawn, such as the counts, apply to the new butterflies.
    const auto restartRound = UntilQuit(&MorabyApplication::BeginGameplay);
    WatchTunables(restartRound);
    Watch(restartRound, data.PointsPerUnit, data.GyroscopeMinFollowAngle, data.numberOfInteractableButterfliesToSpawn,
          data.quickTimeEventSpeed, data.qteRedEndZoneSize, data.tandrelScale, data.butterflyFlyToCameraSpeed,
          data.round1GreenBarSize, data.round2GreenBarSize, data.round3GreenBarSize);

    SetupUICamera();
}

// The rounds.

void MorabyApplication::BeginExperience() {
    // The start event below is posted only for a visitor who is admitted.
    if (!AdmitVisitor()) return;
    ResetGame();
    BeginGameplay();
    _audioManager->PlaySFX(SFX_EVENT::SFX_UI_Button);
    Analytics().PostEvent(AnalyticsEvents::ANALYTICS_EXPERIENCE_START);
}

void MorabyApplication::BeginGameplay() {
    // Tuning can restart a round in full play, so the clock is held before anything is removed.
    _minigameManager.SetTimerPause(true);
    RemoveUnits();

    // The environment must be at the visitor already, or its next move would carry the new ring away.
    SetupEnvironment();
    FollowVisitor();
    SpawnButterflies(UnitCount(Data().BaseNumberOfUnitsToSpawn.currentValue()), false);
    SpawnButterflies(GetNumButterfliesToSpawnThisRound(), true);
    AwaitViewingAngle();
}

int MorabyApplication::GetNumButterfliesToSpawnThisRound() const {
    const std::int64_t usual = Data().numberOfInteractableButterfliesToSpawn.currentValue();
    // The sum is taken in 64 bits and `UnitCount` makes the int of it. With 5 as usual and 2 more
    // for the round, it is given 7.
    return UnitCount(usual + Data().UnitsToAddForRound(_minigameManager.GameplayRound()));
}

void MorabyApplication::SpawnButterflies(int count, bool interactable) {
    // Each one gets a position of its own, and a count of zero or less spawns none.
    for (; count > 0; --count) _butterflySpawner->SpawnButterfly(SpawnPosition(false), interactable);
}

void MorabyApplication::StartGameplayNow() {
    _currentExperienceState = GameplayStates::WaitingToStart;
    _ui->SetupUIForExperienceStarted();
    InitializeQTE();
    StartCountdown();
}

void MorabyApplication::InitializeQTE() {
    // A round without a green size skips the setup, and the arrow keeps what it had.
    if (const std::optional<float> green = Data().GreenBarSizeForRound(_minigameManager.GameplayRound())) {
        _ui->quickTimeEventSystem->InitializeArrowQTE(*green, Data().qteRedEndZoneSize.currentValue());
    }
}

void MorabyApplication::EndExperienceGameplay() {
    _audioManager->StopStoppableSFX();
    // Done before the base class ends the round. A sweep still under way can no longer score after
    // this.
    RemoveUnits();
    QueuelineApplication::EndExperienceGameplay();
}

void MorabyApplication::RemoveUnits() {
    // The catch goes first, since its task works on a butterfly that the next line destroys.
    CleanupTandrel();
    if (_butterflySpawner) _butterflySpawner->CleanupButterflies();
}

// Each frame.

void MorabyApplication::ApplicationUpdate() {
    if (!IsRunning()) return;
    _minigameManager.UpdateMinigameManager();

    UpdateAnchorPosition();
    _moveableAnchorTransform->LookAt(_cameraTransform->Position());

    const Ref<MorabyButterfly> aimedAt = GetButterflyRaycast(GetReticlePosition());
    // Set to 1 only for an interactable butterfly. A plain one gives 0, although it can be caught
    // too.
    Data().reticleMaterial->SetInt("_isBirdInFrame", aimedAt && aimedAt->isInteractable());

    FollowVisitor();
}

void MorabyApplication::FollowVisitor() {
    // Takes the camera's position but not its rotation, so the ring keeps its distance as the
    // visitor walks and stays put as they turn.
    if (_environment) _environment->SetPosition(_cameraTransform->Position());
}

Ref<MorabyButterfly> MorabyApplication::GetButterflyRaycast(const Vec2& screenPoint) const {
    constexpr float Reach = 1000;
    const std::optional<RaycastHit> hit = Physics::Raycast(_arCamera->ScreenPointToRay(screenPoint), Reach);
    // The collider may sit on a child of the butterfly, so the search goes up through its parents.
    return hit ? hit->collider->Owner().GetComponentInParent<MorabyButterfly>() : nullptr;
}

}  // namespace Moraby::Scripts

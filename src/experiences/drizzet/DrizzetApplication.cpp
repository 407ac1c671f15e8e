#include "experiences/drizzet/DrizzetApplication.h"

#include "experiences/drizzet/DrizzetBirdsFlyer.h"

namespace Drizzet::Scripts {

void DrizzetApplication::Awake() {
    BirdGameApplication::Awake();
    _touchControl = Owner().GetComponent<DrizzetTouchControl>();
    Utils::CheckObject(_touchControl, "_touchControl");
    Utils::CheckObject(experienceData, "experienceData");
}

void DrizzetApplication::SetupExperience() {
    SetupUI();
    const auto restartPlay = UntilQuit<DrizzetApplication>(&DrizzetApplication::UpdateRuntimeValues);
    WatchTunables(restartPlay);
    Watch(restartPlay, Data().anchorTargetDragSpeed, Data().anchorCameraOffset);
    JoinViewingAngleEvents();

    FindAudioManager();
    SetupMinigameManager();
    SetupAnchorPoint();
    SetupEnvironment();
    SetPlatform();
    StartMusic(SFX_EVENT::BGM_Drizzet);
    StartSession();
    SetupUICamera();
}

void DrizzetApplication::SetupUI() {
    _ui = InstantiateUI<DrizzetUI>();
    _ui->InjectDependencies(Data());
    ConnectUI();
}

void DrizzetApplication::QuitTemplate() {
    Log::Info("DrizzetApplication: QuitTemplate");
    BirdGameApplication::QuitTemplate();
}

void DrizzetApplication::Teardown() {
    RemoveSlingshot();
    BirdGameApplication::Teardown();
}

// From the start press to the end of a round.

/// Every game may have a new player, so each shows the hint until its first shot.
void DrizzetApplication::PreparePlay() {
    SpawnSlingshot();
    _ui->TogglePullHint(true);
}

void DrizzetApplication::SpawnSlingshot() {
    if (_slingshot) return;
    const DrizzetExperienceData::SlingShotData& values = Data().slingShotData;
    SceneObject& slingshot = *Instantiate(values.slingshotPullerPrefab, _cameraTransform);
    slingshot.SetLocalPosition(Vec3(0));

    _slingshot = slingshot.GetComponent<DrizzetPuller>();
    _slingshot->SetupSlingshot(values, _cameraTransform, Data().splashPrefab, _audioManager);
    _slingshot->Launched.Add(this, [this] { _ui->TogglePullHint(false); });
}

void DrizzetApplication::RemoveSlingshot() {
    if (_slingshot) DestroyImmediate(_slingshot->Owner());
}

Ref<BirdFlyer> DrizzetApplication::StartFlight(SceneObject& bird) {
    const Ref<DrizzetBirdsFlyer> flyer = bird.GetComponentInChildren<DrizzetBirdsFlyer>();
    flyer->StartFlight(Data(), _cameraTransform, _audioManager);
    return flyer;
}

void DrizzetApplication::StartGameplayNow() {
    _ui->SetupUIForExperienceStarted();
    StartCountdown();
}

/// A pull that is cut short must not stay drawn, to go off by itself as the next round begins.
void DrizzetApplication::EndExperienceGameplay() {
    if (_slingshot) _slingshot->ResetSlingshot();
    BirdGameApplication::EndExperienceGameplay();
}

// A frame of play.

void DrizzetApplication::UpdateGameplay() {
    if (IsRoundRunning()) _minigameManager.UpdateMinigameManager();
    // That tick may have ended the round, and drawn up its leaderboard.
    if (!IsRoundRunning()) return;

    _touchControl->UpdateTouches(_arCamera);
    BirdSyncBreaker();
    // The tuning panel can lead to a round before any start press has made the slingshot.
    if (!_slingshot || !_slingshot->Owner().IsActive()) return;
    _ui->FollowPull(_touchControl->touchIsActive());
    UpdateBirdSlingshotHits(
        _slingshot->ProcessUpdate(_touchControl->touchIsActive(), _touchControl->touchDeltaMoveUpdate()));
}

void DrizzetApplication::UpdateBirdSlingshotHits(const std::vector<Ref<SceneObject>>& hitObjects) {
    for (const Ref<SceneObject>& hitObject : hitObjects) {
        const Ref<DrizzetBirdsFlyer> bird = hitObject->GetComponent<DrizzetBirdsFlyer>();
        if (std::ranges::count(_spawnedBirdList, Ref<BirdFlyer>(bird)) == 0) continue;

        ReleaseBird(bird);
        ScoreUnit();
        StartTask(bird->HitWithBalloon());
        SpawnABird(true);
    }
}

}  // namespace Drizzet::Scripts

/*
 * Takes the visitor from the start screen through localisation to play, and pauses and resumes the
 * game along the way. The start button builds the environment and begins localisation,
 * OnEnvironmentActivated starts play, and RestartApp returns to the choice. _progress holds the
 * stage apart from _paused, so that ResumeApp can restore the screen that fits. Lost tracking,
 * leaving the app and an open confirmation can each hold the game paused, and it resumes only when
 * none of them does.
 */
#include "experiences/fennick/FennickApplication.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace Fennick::Scripts {

void FennickApplication::Awake() {
    LocalisedApplication::Awake();
    Utils::CheckObject(experienceData, "experienceData");
}

void FennickApplication::SetupExperience() {
    SetupUI();
    Trace("SetupPlatform");
    SetPlatform();
    FindAudioManager();
    StartMusic(SFX_EVENT::BGM_Fennick);

    // Takes the UI and the audio manager, so both must be set up before it.
    _whackAMoleManager.emplace(_ui, Data().gameSettings, _audioManager);
    _whackAMoleManager->RoundCompleted.Add(&Analytics(), &AnalyticsManager::UpdateRound);
    StartSession();
}

void FennickApplication::SetupUI() {
    Trace("SetupUI");
    _ui = InstantiateUI<FennickUI>();
    _ui->UpdateLocationName();
    SetupUIListeners();
    SetupUICamera();
}

void FennickApplication::SetupUIListeners() {
    Trace("SetupUIListeners");
    _ui->AddStartButtonListener(UntilQuit(&FennickApplication::OnStartButtonPressed));
    _ui->AddShowModalListener(UntilQuit(&FennickApplication::PauseApp));
    _ui->AddHideModalListener(UntilQuit(&FennickApplication::OnConfirmationCancelled));
}

void FennickApplication::OnStartButtonPressed() {
    Trace("OnStartButtonPressed");
    _progress = Progress::Localising;
    _ui->LookupMode();
    if (!AdmitVisitor()) return;

    _audioManager->PlaySFX(SFX_EVENT::SFX_UI_Button);
    InstantiateEnvironment();
    BeginLocalisation();
}

void FennickApplication::InstantiateEnvironment() {
    Trace("InstantiateEnvironment");
    // Clears away the environment of an earlier start, so that two never stand at once.
    DestroyEnvironment();
    const Ref<FennickEnvironment> environment = CreateEnvironment().GetComponent<FennickEnvironment>();
    _whackAMoleManager->SetTappables(environment->Tappables(),
                                     _orvaneARMain->GetARCamera(ARCameraType::Default)->Owner());
}

/// Makes the venue's real surfaces hide what is behind them, from the eye and from the finger.
Task FennickApplication::UpdateMesh(std::string name) {
    // Lives in the coroutine's own frame, so LoadMesh can still fill it during the wait. It may
    // stay null.
    Ref<SceneObject> mesh;
    co_await LoadMesh(name, mesh);

    const Ref<MeshRenderer> renderer = mesh ? mesh->GetComponentInChildren<MeshRenderer>() : nullptr;
    if (!renderer) co_return;
    renderer->Owner().AddComponent<MeshCollider>();
    renderer->material = Data().occlusionMaterial;
}

void FennickApplication::OnEnvironmentActivated() {
    _progress = Progress::Playing;
    _ui->GameMode();
    _whackAMoleManager->Start();
    // The settle time runs on through a pause.
    if (_paused) Freeze();
}

void FennickApplication::ApplicationUpdate() {
    if (!IsRunning()) return;
    // Comes first, so that a loss of tracking pauses the manager before its update in the same
    // frame.
    TrackingUpdate();
    _whackAMoleManager->Update();
}

void FennickApplication::TrackingUpdate() {
    if (!_hasExperienceStarted) return;
    if (IsSpsTracking()) {
        // Called on every tracked frame; ResumeApp returns at once unless the game is paused.
        ResumeApp(true);
    } else {
        PauseApp();
    }
}

void FennickApplication::OnApplicationPause(bool isPaused) {
    Trace("OnApplicationPause: " + ToText(isPaused));
    if (!IsRunning()) return;

    // Set before ResumeApp, whose MustStayPaused check reads it.
    _isAway = isPaused;
    if (isPaused) return PauseApp();
    ResumeApp(false);
    CheckForCameraPermission();
}

void FennickApplication::PauseApp() {
    // TrackingUpdate calls this on each frame without tracking; the exchange lets only the first
    // call freeze the game.
    if (std::exchange(_paused, true)) return;
    Trace("PauseApp");
    Freeze();
}

void FennickApplication::Freeze() {
    _ui->LookupMode();
    ShowEnvironment(false);
    _ui->Pause();
    _whackAMoleManager->Pause();
}

bool FennickApplication::MustStayPaused() const {
    // If tracking is lost while a confirmation is open, closing it does not resume the game until
    // tracking returns.
    return _ui->IsConfirmationOpen() || _isAway || (_hasExperienceStarted && !IsSpsTracking());
}

void FennickApplication::ResumeApp(bool trackingLost) {
    if (!_paused || MustStayPaused()) return;
    Trace("ResumeApp: trackingLost=" + ToText(trackingLost));
    _paused = false;

    // While the location is being found, the look-up screen is the one that was there.
    if (_progress == Progress::Choosing) _ui->ResetToInitialState();
    if (_progress == Progress::Playing) {
        _ui->GameMode();
        ShowEnvironment(true);
    }
    _ui->Resume();
    _whackAMoleManager->Resume();
    if (trackingLost) _whackAMoleManager->ResumeFromTrackingLost();
}

void FennickApplication::RestartApp() {
    Trace("RestartApp");
    ShowEnvironment(false);
    Teardown();
    _ui->ResetToInitialState();
    _whackAMoleManager->Reset();

    _progress = Progress::Choosing;
    _hasExperienceStarted = false;
    // Cleared directly, as ResumeApp would refuse while a confirmation is still open.
    _paused = false;
    StartMusic(SFX_EVENT::BGM_Fennick);
}

void FennickApplication::Teardown() {
    LocalisedApplication::Teardown();
    // The manager exists only once SetupExperience has made it; a teardown before that skips it.
    if (_whackAMoleManager) _whackAMoleManager->Teardown();
}

}  // namespace Fennick::Scripts

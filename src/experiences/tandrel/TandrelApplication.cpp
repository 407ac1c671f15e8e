/*
 * Leads a visitor from the start button to a recorded video of the stage. OnStartPressed builds
 * the environment, OnEnvironmentReady begins the localisation, and OnEnvironmentActivated enables
 * the recording icon, from which RecordingSequence runs. Two flags link the recording to the app's
 * pause and focus events: _interruptableRecordingRunning tells whether an interruption counts, and
 * _videoRecordingInterrupted ends the recording loop. RestartApp stops the stage, clears this
 * state and returns to the start panel.
 */
#include "experiences/tandrel/TandrelApplication.h"

namespace Tandrel::Scripts {
namespace {

using namespace AnalyticsEvents;

MeshVisualizationMode IncrementMeshVisualizationMode(MeshVisualizationMode mode) {
    using enum MeshVisualizationMode;
    // Goes round in a circle, Textured to Occlusion to None, so three presses lead back to the
    // first mode.
    return mode == Textured ? Occlusion : mode == Occlusion ? None : Textured;
}

}  // namespace

void TandrelApplication::Awake() {
    LocalisedApplication::Awake();
    _saveMediaManager.emplace();
    Utils::CheckObject(experienceData, "experienceData");
}

void TandrelApplication::SetupExperience() {
    SetupUI();
    Trace("SetPlatform");
    SetPlatform();
    SetupAnalyticsLog();
    FindAudioManager();
    Utils::CheckObject(_audioManager, "_audioManager");
    // Asked for during set-up, well before OnRecordingCompleted looks at the photo permission.
    _saveMediaManager->RequestPermissions();
    StartMusic(SFX_EVENT::BGM_Standee);
    StartSession();
}

void TandrelApplication::SetupUI() {
    Trace("SetupUI");
    _ui = InstantiateUI<TandrelUI>();
    _ui->AddStartButtonListener(UntilQuit(&TandrelApplication::OnStartPressed));
    _ui->AddRecordingListener(UntilQuit(&TandrelApplication::StartRecordingSequence));
    _ui->AddToggleMeshButtonListener(UntilQuit(&TandrelApplication::ToggleMeshVisibility));
}

void TandrelApplication::SetupAnalyticsLog() {
    // An answer may arrive when the template has gone.
    const auto trace = Bind(this, &TandrelApplication::Trace);
    // The callbacks hold a copy of trace, because the local ends with this method while they stay
    // in Analytics.
    Analytics().logPost = [trace](std::string_view eventName, std::string_view message) {
        trace(fmt::format("AnalyticsPostEvent: [{}], {}", eventName, message));
    };
    Analytics().logSuccess = [trace](const auto& response) { trace("AnalyticsSuccess: " + response.ToString()); };
    Analytics().logFailure = [trace](const std::string& error) { trace("AnalyticsFail: " + error); };
}

void TandrelApplication::OnStartPressed() {
    Trace("OnStartPressed");
    // A visitor who is not admitted leaves the screen as it was, and no stage is built.
    if (!AdmitVisitor()) return;
    _ui->ToggleRecordingMessage(true);
    _ui->ToggleRecordingPanel(true);
    StartTask(InstantiateEnvironment(Bind(this, &TandrelApplication::OnEnvironmentReady)));
}

Task TandrelApplication::InstantiateEnvironment(Utils::SuccessCallbackDelegate<> success) {
    Trace("SetupEnvironment");
    // Removes the stage of an earlier start first, so that a second press does not leave two of
    // them.
    DestroyEnvironment();
    // The press is answered on screen before the stage is built.
    co_await NextFrame();

    _environment = CreateEnvironment().GetComponent<TandrelEnvironment>();
    _recordingCamera = _orvaneARMain->GetARCamera(ARCameraType::Default);
    // Called last, because the localisation that it begins needs the environment, and a recording
    // needs the camera set above.
    success();
}

void TandrelApplication::OnEnvironmentReady() {
    _audioManager->PlaySFX(SFX_EVENT::SFX_UI_Button);
    BeginLocalisation();
}

void TandrelApplication::OnEnvironmentActivated() {
    _environment->AnimationIdleState();
    // ResetRecordingStatus takes this back when the place has to be found again.
    _ui->EnableRecordingIcon(true);
}

void TandrelApplication::StartRecordingSequence() {
    Trace("StartRecordingSequence");
    StartTask(RecordingSequence());
}

Task TandrelApplication::RecordingSequence() {
    Trace("RecordingSequence");
    _environment->SetAudioManager(_audioManager);
    // Set before the activation below, so that the sequence starts with these delays.
    _environment->SetAnimSequenceParameters(Data().delays);
    _environment->AnimationActivateState();
    _ui->StartRecordingFill(Data().videoDuration);

    // Without a recording the stage still plays, but nothing is waited for and the panel closes at
    // once.
    if (_ui->ShouldRecord()) {
        _ui->SetRecordCanvasCamera(_recordingCamera);
        co_await RunInterruptableRecording(Data().videoDuration);
    }
    _ui->ToggleRecordingPanel(false);
    // Cleared after the outcome has been reported. Left set, it would end the next recording
    // before its first frame.
    _videoRecordingInterrupted = false;
}

Task TandrelApplication::RunInterruptableRecording(float waitTime) {
    Trace("RunInterruptableRecording: " + ToText(waitTime));
    StartRecording();

    _interruptableRecordingRunning = true;
    // Counts frame by frame rather than in one long wait, so an interruption ends the recording at
    // the next frame. With a waitTime of 10 and frames of 0.5 seconds, it takes 20 passes.
    for (float elapsed = 0; elapsed < waitTime && !_videoRecordingInterrupted; elapsed += Time::Delta()) {
        co_await NextFrame();
    }
    // Cleared before the outcome is handled, so a pause or loss of focus from here on no longer
    // counts as an interruption.
    _interruptableRecordingRunning = false;
    // An interruption in the very last frame still counts, even though the full time has passed.
    OnRecordingCompleted(!_videoRecordingInterrupted);
}

void TandrelApplication::OnRecordingCompleted(bool completed) {
    Trace("OnRecordingCompleted");
    // Comes before the outcomes are told apart, so an interrupted recording is stopped as well.
    StopRecording();

    // An interruption goes before a missing permission, so one recording shows one message.
    if (!completed) {
        _ui->ToggleRecordingInterrupted(true);
        Analytics().PostEvent(ANALYTICS_ERROR, ERROR_VIDEO_INTERRUPTED);
    } else if (!_saveMediaManager->HasPhotoPermission()) {
        _ui->ToggleRecordingPermission(true);
        Analytics().PostEvent(ANALYTICS_ERROR, ERROR_VIDEO_PERMISSION);
    } else {
        _ui->ToggleRecordingFinish(true);
        Analytics().PostEvent(ANALYTICS_VIDEO_SAVED);
        // Counted up before it is sent: from 0, the first finished video reports 1. Interrupted
        // recordings and those without permission do not count.
        Analytics().UpdateRound(++numRetakes);
    }
    _ui->SetRecordCanvasCamera(nullptr);
    _environment->StopAnimSequence();
}

void TandrelApplication::OnApplicationPause(bool isPaused) {
    Trace("OnApplicationPause: " + ToText(isPaused));
    if (!IsRunning()) return;
    CheckIfVideoInterrupted(isPaused);
    CheckForCameraPermission();
}

void TandrelApplication::OnApplicationFocus(bool hasFocus) {
    Trace("OnApplicationFocus: " + ToText(hasFocus));
    if (!IsRunning()) return;
    CheckIfVideoInterrupted(!hasFocus);
    CheckForCameraPermission();
}

void TandrelApplication::CheckIfVideoInterrupted(bool interrupted) {
    if (!_interruptableRecordingRunning) return;
    Trace("CheckIfVideoInterrupted: " + ToText(interrupted));
    // Only raised here, so the event of coming back, which passes false, does not undo an
    // interruption that the loop has yet to see.
    if (interrupted) _videoRecordingInterrupted = true;
    ResetRecordingStatus();
}

/// The phone may have been moved meanwhile, so the stage waits for its place to be found again.
void TandrelApplication::ResetRecordingStatus() {
    // The exchange lets one call through for each start. When pause and focus events arrive
    // together, the second finds false and does not start another SetLocation.
    if (!std::exchange(_hasExperienceStarted, false)) return;
    Trace("ResetRecordingStatus");
    ShowEnvironment(false);
    _ui->EnableRecordingIcon(false);
    StartTask(SetLocation());
}

void TandrelApplication::RestartApp() {
    Trace("RestartApp");
    // There may be no environment yet, or it may have been destroyed by a new start, so it is
    // tested here and again below.
    if (_environment) _environment->StopAnimSequence();
    ShowEnvironment(false);
    Teardown();
    // Both flags are put back by hand, so that a restart in the middle of a recording does not
    // carry its state into the next one.
    _interruptableRecordingRunning = false;
    _videoRecordingInterrupted = false;

    _ui->Owner().SetActive(true);
    _ui->Initialize();
    if (_environment) _environment->AnimationIdleState();
    // Until the experience starts again, this makes ResetRecordingStatus do nothing.
    _hasExperienceStarted = false;
    _ui->ToggleStartPanel(true);
    StartMusic(SFX_EVENT::BGM_Standee);
}

void TandrelApplication::OpenSettings() {
    Trace("OpenSettings");
    LocalisedApplication::OpenSettings();
}

void TandrelApplication::ToggleMeshVisibility() {
    Trace("ToggleMeshVisibility");
    // Changes the mode alone; SetMeshVisibility applies it to the mesh.
    _meshVisualizationMode = IncrementMeshVisualizationMode(_meshVisualizationMode);
}

Task TandrelApplication::UpdateMesh(std::string name) {
    Ref<SceneObject> mesh;
    co_await LoadMesh(name, mesh);
    // If no mesh was loaded, the renderer becomes null and SetMeshVisibility does nothing.
    _meshRenderer = mesh ? mesh->GetComponentInChildren<MeshRenderer>() : nullptr;
    // Keeps the mesh's own material, because the occlusion mode replaces it on the renderer and
    // Textured has to bring it back.
    if (_meshRenderer) _texturedMeshMaterial = _meshRenderer->material;
}

void TandrelApplication::SetMeshVisibility() {
    if (!_meshRenderer) return;
    // None switches the renderer off and leaves its material alone; both other modes switch it on
    // and set theirs.
    _meshRenderer->SetEnabled(_meshVisualizationMode != MeshVisualizationMode::None);
    if (_meshVisualizationMode == MeshVisualizationMode::Textured) _meshRenderer->material = _texturedMeshMaterial;
    if (_meshVisualizationMode == MeshVisualizationMode::Occlusion) _meshRenderer->material = Data().occlusionMaterial;
}

}  // namespace Tandrel::Scripts

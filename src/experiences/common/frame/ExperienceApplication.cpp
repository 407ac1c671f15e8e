/*
 * Runs a template from set-up to exit. `Start()` launches a task that does the experience's set-up
 * and then waits for the AR session before it reports ready. A start press goes through
 * `AdmitVisitor()`, which tests the camera permission. The ways out meet in `QuitTemplate()`,
 * whose `_hasQuit` flag also silences the UI's actions and `IsRunning()`. What the set-up creates
 * may be absent if the quit comes early.
 */
#include "experiences/common/frame/ExperienceApplication.h"

#include "framework/application/PermissionsManager.h"
#include "framework/application/SharedTemplateTools.h"

namespace Templates::Experiences {

using namespace AnalyticsEvents;

void ExperienceApplication::Awake() {
    Trace("Awake");
    _orvaneARMain = Owner().GetComponent<OrvaneARMain>();
}

void ExperienceApplication::Start() {
    Trace("Start");
    StartTask(ApplicationStartCoroutine());
}

Task ExperienceApplication::ApplicationStartCoroutine() {
    Trace("ApplicationStartCoroutine");
    SetupExperience();
    _finishedStarting = true;
    co_await ReportReady();
}

Task ExperienceApplication::ReportReady() {
    co_await SharedTemplateTools::WaitForARSession(_orvaneARMain, Bind(this, &ExperienceApplication::QuitTemplate));
    _hasReportedReady = true;
    if (AppReady) AppReady();
}

void ExperienceApplication::StopPlayTasks() {
    StopAllTasks();
    // The wait for the AR session was stopped with the rest, so it begins again if "ready" is
    // still owed. `QuitTemplate()` sets `_hasQuit` before its teardown, so a call from there
    // starts nothing.
    if (IsRunning() && !_hasReportedReady) StartTask(ReportReady());
}

void ExperienceApplication::AdoptUI(Ref<ExperienceUI> ui) {
    _frameUI = ui;
    ui->exitApp = UntilQuit(&ExperienceApplication::ExitApp);
    ui->restartApp = UntilQuit(&ExperienceApplication::RestartApp);
    ui->openSettings = UntilQuit(&ExperienceApplication::OpenSettings);
    ui->InitializeStartPanel(Data().titleText, Data().instructionsText);
    ui->startPanel->Show(true);
}

void ExperienceApplication::SetPlatform() {
    const auto api = Owner().GetComponent<Orvane::PlatformV2::ExternalAPIFeature>();
    api->GetVenueExperienceById(Data().experienceId, Bind(this, &ExperienceApplication::PlatformSuccess),
                                Bind(this, &ExperienceApplication::PlatformFailure));
    _analyticsManager.emplace(api, Data().experienceId, Data().experienceName);
}

void ExperienceApplication::StartMusic(SFX_EVENT music) {
    // `FindAudioManager()` has to come before this. `StopMusic()` does without a manager, as a
    // teardown may precede that step.
    Utils::CheckObject(_audioManager, "_audioManager");
    _audioManager->PlayBGM(music);
}

void ExperienceApplication::StopMusic() {
    if (_audioManager) _audioManager->StopBGM();
}

void ExperienceApplication::StartSession() {
    Trace("StartSession");
    Analytics().StartSession();
}

void ExperienceApplication::SetupUICamera() {
    Trace("SetupUICamera");
    SharedTemplateTools::SetupUICam(_orvaneARMain->GetARCamera(ARCameraType::Default), Data().uiCam);
}

bool ExperienceApplication::AdmitVisitor() {
    // Set before the check, which would otherwise return without testing the permission.
    _templateIsReady = true;
    CheckForCameraPermission();
    return IsRunning();
}

void ExperienceApplication::CheckForCameraPermission() {
    Trace("CheckForCameraPermission");
    if (!_templateIsReady || !IsRunning()) return;

    const bool granted = PermissionsManager::HasCameraPermission();
    // The flag begins as true, so a first check that finds the permission changes nothing. If the
    // first check finds none, it stores false and shows the panel; a later one that finds the
    // permission sees `wasGranted` false and quits.
    const bool wasGranted = std::exchange(_hasCameraPermission, granted);
    if (!granted) {
        _frameUI->ToggleCameraPermissionPanel(true);
        Analytics().PostEvent(ANALYTICS_ERROR, ERROR_CAMERA_PERMISSION);
    } else if (!wasGranted) {
        // The session began without a camera. The host starts the template again, this time with one.
        QuitTemplate();
    }
}

void ExperienceApplication::OpenSettings() {
    PermissionsManager::OpenSettings();
}

void ExperienceApplication::QuitTemplate() {
    if (std::exchange(_hasQuit, true)) return;
    Trace("QuitTemplate");

    StopAllTasks();
    Teardown();
    if (_analyticsManager) _analyticsManager->PostEvent(ANALYTICS_SESSION_END);
    // Started last, since `StopAllTasks()`, here or within the teardown, would stop the exit too
    // and the host would not hear `AppFinished`.
    StartTask(PrepareExiting());
}

Task ExperienceApplication::PrepareExiting() {
    Trace("PrepareExiting");
    ShowBlackScreen();
    co_await Seconds(ExitDelay());
    if (AppFinished) AppFinished();
}

void ExperienceApplication::ShowBlackScreen() {
    if (_frameUI) _frameUI->Cleanup();
}

void ExperienceApplication::OnDestroy() {
    Trace("OnDestroy");
    DestroyImmediate(_orvaneARMain);
}

}  // namespace Templates::Experiences

/*
 * Passes button presses on to the actions that were registered, and switches the panels that
 * accompany a recording. Start wires the buttons and then puts the screens into their opening
 * state. From there the application shows the recording panel, the record button invokes its
 * action, and a fill task advances each frame until it hides the panel again. Hiding the panel is
 * also how a fill is cut short, so both endings leave the same state behind.
 */
#include "experiences/tandrel/TandrelUI.h"

namespace Tandrel::Scripts {

void TandrelUI::Describe(Fields& fields) {
    LocalisedUI::Describe(fields);
    fields("recordMessage", recordMessage);
    fields("searchingHint", searchingHint);
    fields("readyHint", readyHint);
    fields("recordingPanel", recordingPanel);
    fields("recordFinishPanel", recordFinishPanel);
    fields("recordInterruptedPanel", recordInterruptedPanel);
    fields("recordPermissionPanel", recordPermissionPanel);
    fields("recordButton", recordButton);
    fields("restartButton", restartButton);
    fields("quitButton", quitButton);
    fields("fail_restartButton", fail_restartButton);
    fields("fail_quitButton", fail_quitButton);
    fields("settingsButton", settingsButton);
    fields("permissionQuitButton", permissionQuitButton);
    fields("toggleRecording", toggleRecording);
    fields("recordFill", recordFill);
    fields("watermark", watermark);
    fields("recordCanvas", recordCanvas);
}

void TandrelUI::Awake() {
    Utils::CheckObject(startPanel, "startPanel");
    Utils::CheckObject(endingPanel, "endingPanel");
    Utils::CheckObject(confirmationModal, "confirmationModal");
    Utils::CheckObject(xButton, "xButton");
    Utils::CheckObject(meshToggleButton, "meshToggleButton");
    Utils::CheckObject(recordButton, "recordButton");
    Utils::CheckObject(restartButton, "restartButton");
    Utils::CheckObject(quitButton, "quitButton");
    Utils::CheckObject(recordFinishPanel, "recordFinishPanel");
    Utils::CheckObject(recordMessage, "recordMessage");
}

void TandrelUI::Start() {
    LocalisedUI::Start();
    startPanel->AddStartButtonListener(Bind(this, &TandrelUI::OnStartPressed));
    meshToggleButton->onClick.Add(this, &TandrelUI::OnToggleMeshPressed);
    recordButton->onClick.Add(this, &TandrelUI::OnRecordPressed);
    settingsButton->onClick.Add(this, &TandrelUI::OnSettingsPressed);
    for (const Ref<Button>& button : {restartButton, fail_restartButton}) {
        button->onClick.Add(this, &TandrelUI::OnExitRestartPressed);
    }
    for (const Ref<Button>& button : {quitButton, fail_quitButton, permissionQuitButton}) {
        button->onClick.Add(this, &TandrelUI::OnExitQuitPressed);
    }
    Initialize();
}

// Also works as a reset in mid-recording, because hiding the recording panel stops the fill and
// empties it. The icon is disabled here, so the message opens on the searching hint when it is
// next shown.
void TandrelUI::Initialize() {
    CloseConfirmation();
    ToggleRecordingFinish(false);
    ToggleRecordingInterrupted(false);
    ToggleRecordingPanel(false);
    EnableRecordingIcon(false);
    ToggleRecordingMessage(false);
    UpdateLocationName();
}

void TandrelUI::OnStartPressed() {
    UpdateLocationName();
    ToggleStartPanel(false);
    Invoke(startExperience);
}

// The action runs first and the screen changes follow, so they override what the action did to the
// same objects. While the toggle is on, the X button is hidden; with it off, the X button is
// shown. The record button stays disabled until the recording panel is shown again, which keeps a
// second press from starting another run.
void TandrelUI::OnRecordPressed() {
    Invoke(startRecording);
    ToggleRecordingMessage(false);
    xButton->Owner().SetActive(!ShouldRecord());
    recordButton->SetEnabled(false);
}

// Sets interactability, which is separate from the enabled state that a press takes away. Showing
// the recording panel restores the enabled state alone.
void TandrelUI::EnableRecordingIcon(bool enable) {
    recordButton->interactable = enable;
    searchingHint->SetActive(!enable);
    readyHint->SetActive(enable);
}

void TandrelUI::ToggleRecordingPanel(bool show) {
    recordingPanel->SetActive(show);
    // Off in both cases: the watermark belongs to a running fill, which turns it on itself. Show
    // the panel before starting the fill, or the watermark is lost.
    watermark->Owner().SetActive(false);
    if (show) {
        recordButton->Owner().SetActive(true);
        recordButton->SetEnabled(true);
    } else {
        // The handle is emptied as it is stopped, so hiding the panel twice does not stop the same
        // task twice.
        StopTask(std::exchange(fillCoroutine, nullptr));
        recordFill->fillAmount = 0;
    }
}

// Keeps one handle, so hide the panel before starting another fill; two at once would both write
// the fill amount.
void TandrelUI::StartRecordingFill(float duration) {
    watermark->Owner().SetActive(true);
    fillCoroutine = StartTask(Fill(duration));
}

// The fill is the elapsed share of the duration: 2.5 seconds into 10 gives 0.25. The time is
// tested before it is drawn, so with a duration of 1 and frames of 0.5 seconds it draws 0, 0.5 and
// 1, and ends when the timer reaches 1.5.
Task TandrelUI::Fill(float duration) {
    float timer = 0;
    while (timer <= duration) {
        recordFill->fillAmount = InverseLerp(0, duration, timer);
        timer += Time::Delta();
        co_await NextFrame();
    }
    // Stops this very task through its handle, so it has to remain the last step.
    ToggleRecordingPanel(false);
}

void TandrelUI::SetRecordCanvasCamera(Ref<Camera> camera) {
    recordCanvas->camera = camera;
    recordCanvas->planeDistance = 1;
}

}  // namespace Tandrel::Scripts

#pragma once

#include "engine/ui/Image.h"
#include "experiences/common/localised/LocalisedUI.h"

namespace Tandrel::Scripts {

/// The show's screens: the hint, the record button with its fill, the watermark and the three results.
class TandrelUI final : public LocalisedUI {
public:
    void Describe(Fields& fields) override;

    /// As before the start press. The two permission panels stay as they are.
    void Initialize();

    // Each replaces the action before.
    void AddStartButtonListener(Action action) { startExperience = std::move(action); }
    void AddRecordingListener(Action action) { startRecording = std::move(action); }
    void AddExitButtonListener(Action action) { exitApp = std::move(action); }
    void AddRestartButtonListener(Action action) { restartApp = std::move(action); }
    void AddToggleMeshButtonListener(Action action) { toggleMesh = std::move(action); }
    void AddSettingsListener(Action action) { openSettings = std::move(action); }

    void ToggleStartPanel(bool show) { startPanel->Show(show); }
    void ToggleRecordingMessage(bool show) { recordMessage->SetActive(show); }
    /// Hiding it ends a running fill. The watermark goes either way.
    void ToggleRecordingPanel(bool show);
    void ToggleRecordingFinish(bool show) { recordFinishPanel->SetActive(show); }
    void ToggleRecordingInterrupted(bool show) { recordInterruptedPanel->SetActive(show); }
    void ToggleRecordingPermission(bool show) { recordPermissionPanel->SetActive(show); }

    /// Whether the record button can be pressed; the hint follows it.
    void EnableRecordingIcon(bool enable);
    /// Otherwise the show plays alone, and no result follows.
    bool ShouldRecord() const { return toggleRecording->IsOn(); }

    /// Shows the watermark and runs the fill for `duration` seconds, then hides the recording panel.
    void StartRecordingFill(float duration);
    /// Puts the watermark into that camera's picture. No camera releases it.
    void SetRecordCanvasCamera(Ref<Camera> camera);

private:
    void Awake() override;
    void Start() override;

    void OnStartPressed();
    void OnRecordPressed();
    void OnToggleMeshPressed() { Invoke(toggleMesh); }

    Task Fill(float duration);

    Ref<SceneObject> recordMessage;
    /// The message's two faces: while the place is being looked for, and once the stage is there.
    Ref<SceneObject> searchingHint, readyHint;
    Ref<SceneObject> recordingPanel;
    Ref<SceneObject> recordFinishPanel, recordInterruptedPanel, recordPermissionPanel;

    Ref<Button> recordButton;
    Ref<Button> restartButton, quitButton;
    Ref<Button> fail_restartButton, fail_quitButton;
    Ref<Button> settingsButton, permissionQuitButton;

    Ref<Toggle> toggleRecording;
    Ref<Image> recordFill;
    Ref<Image> watermark;
    Ref<Canvas> recordCanvas;

    Action startExperience;
    Action startRecording;
    TaskHandle fillCoroutine;
};

}  // namespace Tandrel::Scripts

#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "experiences/common/Prelude.h"
#include "framework/ui/ConfirmationModal.h"
#include "framework/ui/EndingPanel.h"
#include "framework/ui/StartPanel.h"

namespace Templates::Experiences {

/// What the UI of every experience has: the start panel, the close button with its confirmation, and the camera
/// permission panel. It turns presses into the actions that the application has given it.
class ExperienceUI : public Component {
public:
    using Action = std::function<void()>;

    void Describe(Fields& fields) override;

    void InitializeStartPanel(const std::string& title, const std::string& instructions);
    void ToggleCameraPermissionPanel(bool show) { cameraPermissionPanel->SetActive(show); }
    /// Blacks the screen out.
    void Cleanup() { confirmationModal->ShowBlackScreen(); }

    bool IsConfirmationOpen() const { return confirmationModal->Owner().IsActiveSelf(); }

    Action exitApp;
    Action openSettings;
    Action restartApp;

    Ref<StartPanel> startPanel;
    Ref<EndingPanel> endingPanel;
    Ref<ConfirmationModal> confirmationModal;
    Ref<Button> xButton;
    Ref<SceneObject> cameraPermissionPanel;
    Ref<Button> cameraSettingsButton;
    Ref<Button> cameraQuitButton;
    /// Moves onto the UI camera at the start; a UI that leaves it out stays an overlay.
    Ref<Canvas> uiCanvas;

protected:
    static void Invoke(const Action& action);

    /// Wires the buttons above. An override calls it.
    void Start() override;

    virtual void OnXPressed();
    virtual void OnExitCancelPressed() { CloseConfirmation(); }
    virtual void OnExitRestartPressed() { Invoke(restartApp); }
    void OnExitQuitPressed() { Invoke(exitApp); }
    void OnSettingsPressed() { Invoke(openSettings); }

    /// The close button always comes back with it, so the visitor is never left without either.
    void CloseConfirmation();

private:
    void BindCanvasToUICamera();
};

}  // namespace Templates::Experiences

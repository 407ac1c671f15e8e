/*
 * Connects the buttons to handlers at the start, and the handlers to the actions that the
 * application has stored here; an action not yet set is passed over. The close button and the
 * confirmation take turns: opening one hides the other, and `CloseConfirmation()` reverses that.
 * The panels and buttons must be assigned before `Start()` runs.
 */
#include "experiences/common/frame/ExperienceUI.h"

#include "engine/render/Camera.h"

namespace Templates::Experiences {

void ExperienceUI::Describe(Fields& fields) {
    fields("startPanel", startPanel);
    fields("endingPanel", endingPanel);
    fields("confirmationModal", confirmationModal);
    fields("xButton", xButton);
    fields("cameraPermissionPanel", cameraPermissionPanel);
    fields("cameraSettingsButton", cameraSettingsButton);
    fields("cameraQuitButton", cameraQuitButton);
    fields("uiCanvas", uiCanvas);
}

void ExperienceUI::InitializeStartPanel(const std::string& title, const std::string& instructions) {
    startPanel->Initialize(title, instructions);
}

void ExperienceUI::Invoke(const Action& action) {
    if (action) action();
}

void ExperienceUI::Start() {
    Utils::CheckObject(startPanel, "startPanel");
    Utils::CheckObject(confirmationModal, "confirmationModal");
    Utils::CheckObject(endingPanel, "endingPanel");

    xButton->onClick.Add(this, &ExperienceUI::OnXPressed);
    confirmationModal->AddRestartButtonListener(Bind(this, &ExperienceUI::OnExitRestartPressed));
    confirmationModal->AddQuitButtonListener(Bind(this, &ExperienceUI::OnExitQuitPressed));
    confirmationModal->AddCancelButtonListener(Bind(this, &ExperienceUI::OnExitCancelPressed));
    cameraSettingsButton->onClick.Add(this, &ExperienceUI::OnSettingsPressed);
    // Leaves directly, without the confirmation that the close button opens.
    cameraQuitButton->onClick.Add(this, &ExperienceUI::OnExitQuitPressed);

    BindCanvasToUICamera();
}

void ExperienceUI::BindCanvasToUICamera() {
    if (!uiCanvas || uiCanvas->renderMode == RenderMode::ScreenSpaceCamera) return;
    // Looked up by tag, so the UI camera has to exist by now; if none is found, the canvas gets a
    // null camera.
    const Ref<SceneObject> uiCamera = FindObjectWithTag("UI_Cam");
    uiCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    uiCanvas->camera = uiCamera ? uiCamera->GetComponent<Camera>() : nullptr;
}

void ExperienceUI::OnXPressed() {
    confirmationModal->Show(true);
    // While the start panel is still up, the modal comes without its restart choice.
    confirmationModal->ShowRestart(!startPanel->IsActiveAndEnabled());
    xButton->Owner().SetActive(false);
}

void ExperienceUI::CloseConfirmation() {
    xButton->Owner().SetActive(true);
    confirmationModal->Show(false);
}

}  // namespace Templates::Experiences

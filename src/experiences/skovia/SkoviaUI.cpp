/*
 * Shows the photo button and the reticle while the game runs and holds the button back during a
 * cooldown. A press starts the cooldown and then goes out through takePhoto, whatever comes of the
 * photo. The settings must be injected before Start, which checks them and builds the tuning panel
 * from them.
 */
#include "experiences/skovia/SkoviaUI.h"

namespace Skovia::Scripts {

void SkoviaUI::Describe(Fields& fields) {
    QueuelineUI::Describe(fields);
    fields("takeBirdPhotoButton", takeBirdPhotoButton);
    fields("takeBirdPhotoButtonImage", takeBirdPhotoButtonImage);
    fields("reticle", reticle);
}

void SkoviaUI::Start() {
    QueuelineUI::Start();
    Utils::CheckObject(expData, "expData");
    debugController->GenerateDebugUI(expData->PanelValues(
        {&expData->flyToCameraPosSpeed, &expData->birdAnimHorizOffset, &expData->anchorTargetDragSpeed,
         &expData->anchorCameraOffset, &expData->birdHitObjectDelay}));
    takeBirdPhotoButton->onClick.Add(this, &SkoviaUI::Button_TakeBirdPhoto);
    // The reticle's material outlives a template, and the last may have ended within a cooldown.
    ShowCooldown(false);
}

void SkoviaUI::SetupUIForNewRound() {
    QueuelineUI::SetupUIForNewRound();
    ShowPhotoControls(false);
}

void SkoviaUI::SetupUIForExperienceStarted() {
    QueuelineUI::SetupUIForExperienceStarted();
    ShowPhotoControls(true);
}

void SkoviaUI::SetupUIForExperienceReset() {
    QueuelineUI::SetupUIForExperienceReset();
    ShowPhotoControls(false);
}

void SkoviaUI::ShowPhotoControls(bool show) {
    takeBirdPhotoButton->interactable = show;
    // Hiding matters as well as interactable: a cooldown that ends after the controls are hidden
    // sets interactable back to true.
    takeBirdPhotoButton->Owner().SetActive(show);
    reticle->SetActive(show);
}

void SkoviaUI::Button_TakeBirdPhoto() {
    // The task belongs to this component and runs beside the photo, so takePhoto does not wait for
    // the cooldown.
    StartTask(PausePhotoButtonForCooldown());
    Invoke(takePhoto);
}

Task SkoviaUI::PausePhotoButtonForCooldown() {
    ShowCooldown(true);
    co_await Seconds(expData->cameraData.photoCooldownTime);
    ShowCooldown(false);
}

void SkoviaUI::ShowCooldown(bool isCoolingDown) {
    expData->reticleMaterial->SetInt("_cameraCooldown", isCoolingDown ? 1 : 0);
    takeBirdPhotoButton->interactable = !isCoolingDown;
    takeBirdPhotoButtonImage->color = isCoolingDown ? expData->cameraData.buttonFadedOutColor : Color();
}

}  // namespace Skovia::Scripts

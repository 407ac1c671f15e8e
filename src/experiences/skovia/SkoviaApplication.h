/*
 * Fits the bird photo game into the shared bird game by answering what that base asks for: the
 * settings, the screens, the flight data and how a bird takes off. The camera is a plain member,
 * while the screens and the camera node are references that are filled during set-up.
 */
#pragma once

#include "experiences/common/queueline/BirdGameApplication.h"
#include "experiences/skovia/SkoviaCamera.h"
#include "experiences/skovia/SkoviaUI.h"

namespace Skovia::Scripts {

/// The game of photographing the birds that fly around the visitor.
class SkoviaApplication final : public BirdGameApplication {
public:
    void Describe(Fields& fields) override { fields("experienceData", experienceData); }

private:
    SkoviaExperienceData& Data() const override { return *experienceData; }
    // Valid from SetupUI on, which fills _ui.
    SkoviaUI& UI() const override { return *_ui; }
    const BirdFlyer::FlightData& BirdData() const override { return Data().birdData; }
    float AnchorCameraOffset() const override { return Data().anchorCameraOffset.currentValue(); }

    void Awake() override;
    void SetupExperience() override;
    void SetupUI();
    void PlaceCameraNode();
    void UpdateRuntimeValues() override;

    Ref<BirdFlyer> StartFlight(SceneObject& bird) override;
    void OnBirdsSpawned() override { _ui->SetupUIForNewRound(); }
    void StartGameplayNow() override { StartCountdown(); }
    void CountdownFinished() override;

    void UpdateGameplay() override;
    // The returned list is dropped here, since the camera keeps it for the next press on the
    // shutter.
    void UpdateBirdsInFrame() { _skoviaCamera.UpdateViewfinder(); }
    void TakePhoto() { _skoviaCamera.TakeBirdPhoto(); }
    void BirdPhotoTaken(Ref<SkoviaBirdFlyer> bird);
    void BirdEscapedPhoto(Ref<SkoviaBirdFlyer> bird);

    Asset<SkoviaExperienceData> experienceData;

    Ref<SkoviaUI> _ui;
    SkoviaCamera _skoviaCamera;
    /// Where photographed birds pose. It hangs from the AR camera, and goes with it.
    Ref<SceneObject> _cameraTransitionNodeTransform;
};

}  // namespace Skovia::Scripts

/*
 * Runs the bird photo game by joining the camera, the screens and the flock. A press on the photo
 * button goes through TakePhoto to the camera, which answers with BirdPhotoTaken or
 * BirdEscapedPhoto. Both release the bird, spawn another in its place and start the bird's own
 * ending; only a photo scores.
 */
#include "experiences/skovia/SkoviaApplication.h"

namespace Skovia::Scripts {

void SkoviaApplication::Awake() {
    BirdGameApplication::Awake();
    Utils::CheckObject(experienceData, "experienceData");

    _skoviaCamera.birdPhotoTaken = Bind(this, &SkoviaApplication::BirdPhotoTaken);
    _skoviaCamera.birdEscapedPhoto = Bind(this, &SkoviaApplication::BirdEscapedPhoto);
    // Overwrites a time that an earlier photo may have left in the material.
    Data().reticleMaterial->SetFloat("_timeOfPicture", -1);
}

void SkoviaApplication::SetupExperience() {
    SetupUI();
    WatchTunables(UntilQuit(&SkoviaApplication::UpdateRuntimeValues));
    JoinViewingAngleEvents();

    FindAudioManager();
    // Comes after FindAudioManager, because the camera keeps the manager that it is given here.
    _skoviaCamera.InjectDependencies(_arCamera, Data().cameraData, Data().reticleMaterial, Data().cameraFlashMaterial,
                                     _audioManager);
    SetPlatform();
    StartMusic(SFX_EVENT::BGM_Skovia);

    SetupMinigameManager();
    SetupAnchorPoint();
    // Must exist before PlaceCameraNode moves it and before StartFlight hands it to a bird.
    _cameraTransitionNodeTransform = CreateObject("Camera_Transition_Node", _cameraTransform);
    PlaceCameraNode();
    SetupEnvironment();

    StartSession();
    SetupUICamera();
}

void SkoviaApplication::SetupUI() {
    _ui = InstantiateUI<SkoviaUI>();
    _ui->InjectDependencies(experienceData);
    _ui->takePhoto = UntilQuit(&SkoviaApplication::TakePhoto);
    ConnectUI();
}

void SkoviaApplication::PlaceCameraNode() {
    _cameraTransitionNodeTransform->SetLocalPosition(Data().CameraNode());
}

void SkoviaApplication::UpdateRuntimeValues() {
    PlaceCameraNode();
    BirdGameApplication::UpdateRuntimeValues();
}

Ref<BirdFlyer> SkoviaApplication::StartFlight(SceneObject& bird) {
    // The flyer may sit below the bird's root. It is used without a check, so each bird object
    // must carry one.
    const Ref<SkoviaBirdFlyer> flyer = bird.GetComponentInChildren<SkoviaBirdFlyer>();
    flyer->StartFlight(experienceData, _cameraTransitionNodeTransform, _audioManager);
    return flyer;
}

void SkoviaApplication::CountdownFinished() {
    BirdGameApplication::CountdownFinished();
    _ui->SetupUIForExperienceStarted();
}

void SkoviaApplication::UpdateGameplay() {
    _minigameManager.UpdateMinigameManager();
    if (!IsRoundRunning()) return;
    BirdSyncBreaker();
    UpdateBirdsInFrame();
}

void SkoviaApplication::BirdPhotoTaken(Ref<SkoviaBirdFlyer> bird) {
    ReleaseBird(bird);
    SpawnABird(true);
    ScoreUnit();
    StartTask(bird->BirdPhotoSuccessful());
}

void SkoviaApplication::BirdEscapedPhoto(Ref<SkoviaBirdFlyer> bird) {
    ReleaseBird(bird);
    StartTask(bird->BirdEscaped());
    SpawnABird(true);
}

}  // namespace Skovia::Scripts

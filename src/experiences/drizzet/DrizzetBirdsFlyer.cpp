/*
 * Runs a bird from take-off to its end after a hit. StartFlight copies what the later steps need,
 * and supplies the camera without which Update does nothing. Update advances the flight until
 * HitWithBalloon sets the flag; then the hit animation plays, and the bird's root is destroyed
 * when its time is over.
 */
#include "experiences/drizzet/DrizzetBirdsFlyer.h"

namespace Drizzet::Scripts {

void DrizzetBirdsFlyer::Describe(Fields& fields) {
    BirdFlyer::Describe(fields);
    fields("LookAtTransform", LookAtTransform);
}

void DrizzetBirdsFlyer::StartFlight(const DrizzetExperienceData& expData, Ref<SceneObject> arCameraTransform,
                                    Ref<AudioManager> audioManager) {
    const DrizzetExperienceData::BirdData& bird = expData.birdData;
    _flightAnimationTrigger = bird.flightAnimationTrigger;
    _balloonSplashTrigger = bird.balloonAnimationTrigger;
    _timeToDash = bird.timeBeforeDash;
    _cameraTransform = arCameraTransform;
    _audioManager = audioManager;

    TakeOff(bird, expData.UnitSpeed.currentValue());
    _victoryAnimTime = ClipLength(*HitBirdAnimator, bird.balloonHitAnimationName, "BalloonHitAnimationName");
}

void DrizzetBirdsFlyer::Update() {
    if (!_cameraTransform || AnimTimeData.OutOfFocus) return;
    LookAtTransform->LookAt(_cameraTransform->Position());
    // A soaked bird no longer advances, but still turns to the camera.
    if (!WasHitWithBalloon) AdvanceFlight();
}

Task DrizzetBirdsFlyer::HitWithBalloon() {
    _audioManager->PlaySFX(SFX_EVENT::SFX_DZ_Hit);
    // Set before the wait, so that DrizzetPuller no longer counts this bird as dry and later
    // balloons do not burst on it.
    WasHitWithBalloon = true;
    ShowHitBird();
    HitBirdAnimator->SetTrigger(_flightAnimationTrigger);
    HitBirdAnimator->SetTrigger(_balloonSplashTrigger);
    // Runs beside the wait below instead of adding to it: both count from the hit.
    StartTask(WaitThenDashSound());

    // The task belongs to its caller, so the bird may be gone by the end of the wait.
    const Ref<SceneObject> bird = RootBirdObject;
    co_await Seconds(_victoryAnimTime);
    DestroyImmediate(bird);
}

Task DrizzetBirdsFlyer::WaitThenDashSound() {
    co_await Seconds(_timeToDash);
    _audioManager->PlaySFX(SFX_EVENT::SFX_Dash);
}

}  // namespace Drizzet::Scripts

#pragma once

#include "experiences/drizzet/DrizzetExperienceData.h"
#include "framework/audio/AudioManager.h"

namespace Drizzet::Scripts {

/// A bird to soak. Only a balloon that touches a collider on this component's own object scores.
class DrizzetBirdsFlyer final : public BirdFlyer {
public:
    void Describe(Fields& fields) override;

    void StartFlight(const DrizzetExperienceData& expData, Ref<SceneObject> arCameraTransform,
                     Ref<AudioManager> audioManager);
    /// The bird is soaked, dashes off and is destroyed.
    Task HitWithBalloon();

    /// The part that always faces the camera.
    Ref<SceneObject> LookAtTransform;
    bool WasHitWithBalloon = false;

private:
    void Update() override;
    Task WaitThenDashSound();

    Ref<SceneObject> _cameraTransform;
    Ref<AudioManager> _audioManager;
    std::string _flightAnimationTrigger;
    std::string _balloonSplashTrigger;
    float _victoryAnimTime = 0;
    float _timeToDash = 0;
};

}  // namespace Drizzet::Scripts

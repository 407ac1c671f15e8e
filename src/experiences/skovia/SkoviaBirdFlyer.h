#pragma once

#include "experiences/skovia/SkoviaExperienceData.h"
#include "framework/audio/AudioManager.h"

namespace Skovia::Scripts {

/// A bird to photograph. The viewfinder finds it by a collider on its own object.
class SkoviaBirdFlyer final : public BirdFlyer {
public:
    void Describe(Fields& fields) override;

    void StartFlight(Asset<SkoviaExperienceData> expData, Ref<SceneObject> cameraAttachNode,
                     Ref<AudioManager> audioManager);

    // The two ends of a bird. Each destroys it, so the task belongs to someone else, who leaves the bird alone.

    /// Flies up to the camera, poses there and dashes off.
    Task BirdPhotoSuccessful();
    Task BirdEscaped();

    bool BirdUntargetable() const { return _birdUntargetable; }
    bool BirdWasPhotographed() const { return _birdWasPhotographed; }

private:
    using HitAnimation = SkoviaExperienceData::BirdHitAnimationData;

    void Update() override;

    static HitAnimation DealHitAnimation(const std::vector<HitAnimation>& all);
    void AttachToCameraNode();

    /// The part that flies to the camera. This component may be within it.
    Ref<SceneObject> hitBirdObject;

    bool _flyingPaused = false;
    bool _birdUntargetable = false;
    bool _birdWasPhotographed = false;

    Asset<SkoviaExperienceData> _expData;
    Ref<SceneObject> _cameraAttachNodeTransform;
    Ref<AudioManager> _audioManager;

    HitAnimation _selectedHitAnimData;
    /// The seconds of the pose and the dash together.
    float _birdHitAnimTime = 0;
    float _birdEscapedAnimTime = 0;
};

}  // namespace Skovia::Scripts

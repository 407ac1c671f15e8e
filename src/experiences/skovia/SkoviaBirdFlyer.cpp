/*
 * Takes a bird from its take-off to one of two endings. StartFlight draws a hit animation and
 * measures the clips, Update moves the bird along, and then either BirdPhotoSuccessful or
 * BirdEscaped plays the ending and destroys the bird. The endings rely on the times and references
 * that StartFlight stores, so it has to run first.
 */
#include "experiences/skovia/SkoviaBirdFlyer.h"

#include "experiences/common/queueline/FlyTowards.h"

namespace Skovia::Scripts {

void SkoviaBirdFlyer::Describe(Fields& fields) {
    BirdFlyer::Describe(fields);
    fields("hitBirdObject", hitBirdObject);
}

void SkoviaBirdFlyer::StartFlight(Asset<SkoviaExperienceData> expData, Ref<SceneObject> cameraAttachNode,
                                  Ref<AudioManager> audioManager) {
    _expData = std::move(expData);
    _cameraAttachNodeTransform = cameraAttachNode;
    _audioManager = audioManager;

    const SkoviaExperienceData::BirdData& bird = _expData->birdData;
    _selectedHitAnimData = DealHitAnimation(bird.birdHitAnimList);
    // Pose and dash are waited for as one: a pose of 2 seconds and a dash of 1 give 3.
    _birdHitAnimTime = ClipLength(*HitBirdAnimator, _selectedHitAnimData.poseAnimationName, "PoseAnimationName");
    _birdHitAnimTime += ClipLength(*HitBirdAnimator, _selectedHitAnimData.dashAnimationName, "DashAnimationName");
    _birdEscapedAnimTime = ClipLength(*HitBirdAnimator, bird.missedAnimationTrigger, "MissedAnimationTrigger");

    TakeOff(bird, _expData->UnitSpeed.currentValue());
}

/// All birds of the process draw from one bag, so every animation is dealt before any comes again.
SkoviaBirdFlyer::HitAnimation SkoviaBirdFlyer::DealHitAnimation(const std::vector<HitAnimation>& all) {
    struct SelectAnimList {
        std::vector<HitAnimation> left;
    };
    std::vector<HitAnimation>& bag = Global<SelectAnimList>().left;
    // With three animations, the fourth draw refills the bag, so the last one dealt may come again
    // at once.
    if (bag.empty()) bag = all;

    const auto drawn = bag.begin() + Random::Range(0, static_cast<int>(bag.size()));
    // Moved out before the erase, which invalidates the iterator.
    HitAnimation dealt = std::move(*drawn);
    bag.erase(drawn);
    return dealt;
}

void SkoviaBirdFlyer::Update() {
    if (!AnimTimeData.OutOfFocus && !_flyingPaused) AdvanceFlight();
}

Task SkoviaBirdFlyer::BirdPhotoSuccessful() {
    // Makes NearestBirdInFrame pass over this bird, so it cannot be photographed again while it
    // flies in and poses.
    _birdWasPhotographed = true;
    _flyingPaused = true;
    ShowHitBird();
    AttachToCameraNode();

    const std::string& flyingIn = _expData->birdData.staticPoseAnimationTrigger;
    HitBirdAnimator->SetBool(flyingIn, true);
    HitBirdAnimator->SetTrigger(_selectedHitAnimData.hitTriggerName);
    _audioManager->PlaySFX(SFX_EVENT::SFX_Dash);

    // Of the numbers 0 to 9, the five below 5 mirror the bird, which is half of the draws if
    // canFlip is set.
    const bool mirrored = _selectedHitAnimData.canFlip && Random::Range(0, 10) < 5;
    hitBirdObject->SetLocalScale({mirrored ? -1 : 1, 1, 1});
    while (FlyTowards(*hitBirdObject, Vec3(0), _expData->flyToCameraPosSpeed.currentValue())) co_await EndOfFrame();

    HitBirdAnimator->SetBool(flyingIn, false);
    co_await Seconds(_birdHitAnimTime);

    _audioManager->PlaySFX(SFX_EVENT::SFX_Dash);
    // This component may be gone after the wait.
    const Ref<SceneObject> root = RootBirdObject;
    Destroy(hitBirdObject);
    co_await Seconds(_expData->birdHitObjectDelay.currentValue());
    Destroy(root);
}

void SkoviaBirdFlyer::AttachToCameraNode() {
    // From here on this part is no longer below RootBirdObject, so BirdPhotoSuccessful has to
    // destroy the two separately.
    hitBirdObject->SetParent(nullptr);
    hitBirdObject->LookAt(_cameraAttachNodeTransform->Position());
    hitBirdObject->SetParent(_cameraAttachNodeTransform);
}

Task SkoviaBirdFlyer::BirdEscaped() {
    ShowHitBird();
    // Keeps the bird out of the next viewfinder update. _flyingPaused stays as it is, so the
    // flight goes on during the escape animation.
    _birdUntargetable = true;
    HitBirdAnimator->SetTrigger(_expData->birdData.missedAnimationTrigger);
    co_await Seconds(_birdEscapedAnimTime);

    Destroy(hitBirdObject);
    Destroy(RootBirdObject);
}

}  // namespace Skovia::Scripts

/*
 * Flies a bird by writing its animation time to an animator parameter. `TakeOff()` shows the
 * flying guise, fires the trigger and fills `AnimTimeData`; each `AdvanceFlight()` then moves that
 * time on and hands it to the animator. `TakeOff()` has to come first, because it also sets the
 * parameter's name.
 */
#include "experiences/common/queueline/BirdFlyer.h"

namespace Templates::Experiences {

void BirdFlyer::FlightData::Describe(Fields& fields) {
    fields("flightAnimationName", flightAnimationName);
    fields("flightAnimationTrigger", flightAnimationTrigger);
    fields("flightAnimationTimeParameter", flightAnimationTimeParameter);
    fields("birdAnimationTargetPrefab", birdAnimationTargetPrefab);
}

void BirdFlyer::Describe(Fields& fields) {
    fields("FlyingBirdAnimator", FlyingBirdAnimator);
    fields("HitBirdAnimator", HitBirdAnimator);
    fields("RootBirdObject", RootBirdObject);
    fields("FlyingBirdDisplayContainers", FlyingBirdDisplayContainers);
    fields("HitBirdDisplayContainers", HitBirdDisplayContainers);
}

void BirdFlyer::TakeOff(const FlightData& flight, float speed) {
    ShowGuise(true);
    FlyingBirdAnimator->SetTrigger(flight.flightAnimationTrigger);
    _animationTimeParam = flight.flightAnimationTimeParameter;

    // The flight begins at a random point of the clip, for a length of 4 anywhere from 0 to 4, so
    // birds on the same flight need not move in step.
    const float length = ClipLength(*FlyingBirdAnimator, flight.flightAnimationName, "FlightAnimationName");
    AnimTimeData = {
        .CurrAnimationTime = Random::Range(0.0f, length), .AnimationSpeed = speed, .AnimationLength = length};
}

void BirdFlyer::AdvanceFlight() {
    SharedBirdUtils::UpdateAnimationTimeData(AnimTimeData);
    FlyingBirdAnimator->SetFloat(_animationTimeParam, AnimTimeData.CurrAnimationTime);
}

// A missing clip is logged and counts as length 0, which makes `TakeOff()` start at time 0.
float BirdFlyer::ClipLength(const Animator& animator, const std::string& clip, std::string_view setting) const {
    if (const std::optional<float> length = animator.ClipLength(clip)) return *length;
    Log::Error("--- {}:StartFlight - {} of {} was not found in the animation clips of {}", TypeName(typeid(*this)),
               setting, clip, animator.Owner().Name());
    return 0;
}

// Switches the two sets of containers in opposite directions, so that the flying bird and the hit
// bird replace each other.
void BirdFlyer::ShowGuise(bool flying) {
    for (const Ref<SceneObject>& container : FlyingBirdDisplayContainers) container->SetActive(flying);
    for (const Ref<SceneObject>& container : HitBirdDisplayContainers) container->SetActive(!flying);
}

}  // namespace Templates::Experiences

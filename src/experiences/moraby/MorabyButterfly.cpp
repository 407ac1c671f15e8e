/*
 * Prepares a butterfly from the settings, starts its idle flight at a random point and later
 * switches its clips by trigger. `InitializeButterfly` has to come first: it picks the flight that
 * `ReturnToIdle` goes back to, unless the designer has set one.
 */
#include "experiences/moraby/MorabyButterfly.h"

namespace Moraby::Scripts {

using enum MorabyButterfly::ButterflyAnimationTriggers;

void MorabyButterfly::Describe(Fields& fields) {
    fields("_experienceData", _experienceData);
    fields("animator", animator);
    fields("_butterflyObjectTransform", _butterflyObjectTransform);
    fields("_defaultIdleAnimation", _defaultIdleAnimation);
}

void MorabyButterfly::InitializeButterfly(bool interactable) {
    Utils::CheckObject(_experienceData, "_experienceData");
    _isInteractable = interactable;
    animator->SetSpeed(_experienceData->UnitSpeed.currentValue());
    Owner().SetLocalScale(Vec3(_experienceData->UnitScale.currentValue()));
    InitializeAnimations();
}

void MorabyButterfly::InitializeAnimations() {
    // Drawn once and kept, so a return to idle takes the same path. A draw of 1 gives the second
    // flight, otherwise it is the first.
    if (!_defaultIdleAnimation) _defaultIdleAnimation = Random::Range(0, 2) == 1 ? Flight_Path_2 : Flight_Path_1;
    _currentButterflyState = *_defaultIdleAnimation;

    // Starting anywhere in the flight keeps the swarm from flapping in step.
    const std::string flight = ToText(_currentButterflyState);
    // Without such a clip nothing is played, though the state still names the flight.
    if (animator->ClipLength(flight)) animator->Play(flight, Random::Value());
}

void MorabyButterfly::ChangeButterflyAnimationState(ButterflyAnimationTriggers trigger) {
    // The position is read while the flying part is still out on its path. The catch then moves
    // the root, which would otherwise set off from the spawn point.
    if (trigger == Transition_Pose) Owner().SetPosition(_butterflyObjectTransform->Position());
    animator->SetTrigger(ToText(trigger));
    _currentButterflyState = trigger;
}

float MorabyButterfly::GetLengthOfButterflyAnimation(ButterflyAnimationTriggers trigger) const {
    return animator->ClipLength(ToText(trigger)).value_or(0);
}

}  // namespace Moraby::Scripts

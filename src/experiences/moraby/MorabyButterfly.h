#pragma once

#include "engine/animation/Animator.h"
#include "experiences/moraby/MorabyExperienceData.h"

namespace Moraby::Scripts {

/// The root of a butterfly. The root stays where it was spawned, and the animator flies the rest around it.
class MorabyButterfly final : public Component {
public:
    /// Each is the name of a trigger and of a clip: the pose when caught, two idle flights, and the flight away.
    enum class ButterflyAnimationTriggers { Transition_Pose, Flight_Path_1, Flight_Path_2, Dash };

    void Describe(Fields& fields) override;

    void InitializeButterfly(bool interactable);
    /// For `Transition_Pose` the root also moves to where the butterfly is seen.
    void ChangeButterflyAnimationState(ButterflyAnimationTriggers trigger);
    void ReturnToIdle() { ChangeButterflyAnimationState(_defaultIdleAnimation.value()); }
    /// In seconds; 0 when there is no such clip.
    float GetLengthOfButterflyAnimation(ButterflyAnimationTriggers trigger) const;

    /// Whether it can be caught for points.
    bool isInteractable() const { return _isInteractable; }
    ButterflyAnimationTriggers currentButterflyState() const { return _currentButterflyState; }

    Ref<Animator> animator;

private:
    void InitializeAnimations();

    Asset<MorabyExperienceData> _experienceData;
    /// The part that the flights carry along.
    Ref<SceneObject> _butterflyObjectTransform;
    /// Drawn at the spawn, when the designer has left it out.
    std::optional<ButterflyAnimationTriggers> _defaultIdleAnimation;

    bool _isInteractable = false;
    ButterflyAnimationTriggers _currentButterflyState{};
};

}  // namespace Moraby::Scripts

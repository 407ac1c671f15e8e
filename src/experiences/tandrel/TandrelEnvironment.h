#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "experiences/tandrel/TandrelExperienceData.h"
#include "framework/audio/AudioManager.h"

namespace Tandrel::Scripts {

/// The root of a location's stage. It gives its eight animated parts their cues, and plays the drums and trumpets.
class TandrelEnvironment final : public Component {
public:
    void Describe(Fields& fields) override;

    // Both are needed before a show.
    void SetAudioManager(Ref<AudioManager> audioManager) { _audioManager = audioManager; }
    void SetAnimSequenceParameters(const ShowDelays& delays) { _delays = delays; }

    void AnimationIdleState();
    /// Begins the show.
    void AnimationActivateState();
    /// Cuts the cues that are still to come. What has had its cue plays on.
    void StopAnimSequence() { StopTask(std::exchange(_animSequence, nullptr)); }

    /// Places the standee within the environment; the rotation is in Euler degrees.
    void UpdateOffset(const Vec3& position, const Vec3& rotation, const Vec3& scale);

private:
    struct Part {
        Ref<Animator> animator;
        std::string_view showTrigger;
    };

    std::array<Part, 8> Parts() const;
    Task AnimationSequence();

    Ref<SceneObject> _standee;
    Ref<Animator> _treeAnimator;
    Ref<Animator> _bannerAnimator;
    Ref<Animator> _wimboAnimator;
    Ref<Animator> _bannerAnimatorLeft;
    Ref<Animator> _butterfliesAnimator_1;
    Ref<Animator> _butterfliesAnimator_2;
    Ref<Animator> _tandrelNest;
    Ref<Animator> _tandrelFlying;

    Ref<AudioManager> _audioManager;
    ShowDelays _delays;
    TaskHandle _animSequence;
};

}  // namespace Tandrel::Scripts

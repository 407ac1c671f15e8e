#pragma once

#include "engine/animation/StateBehaviour.h"
#include "experiences/common/Prelude.h"

/// What the states of a character's controller do to its `Tappable`. Without one they do nothing.
namespace Templates::Fennick::Scripts::WhackAMole::StateMachine {

class DashOutSfxOnEnter final : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) const override;
};

/// For the last state of an outing.
class ExitTriggerOnExit final : public StateBehaviour {
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) const override;
};

class HoverDashSFXOnEnter final : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) const override;
};

/// For each hover path: at its end the character chooses another, or leaves.
class HoverState final : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) const override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) const override;
};

class LookAtDisableOnEnter final : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) const override;
};

class LookAtEnableOnEnter final : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) const override;
};

class TappableDisableOnClipEnd final : public StateBehaviour {
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) const override;
};

class TappableDisableOnEnter final : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) const override;
};

class TappableEnableOnEnter final : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) const override;
};

}  // namespace Templates::Fennick::Scripts::WhackAMole::StateMachine

/*
 * Passes what happens in an animator's states on to the `Tappable` of the character, so that the
 * controller's timing decides when it can be tapped, faces the camera, makes a sound or ends its
 * outing. The behaviours keep nothing themselves: what must be remembered between calls, such as
 * the hover that is running, is stored in the `Tappable`.
 */
#include "experiences/fennick/loop/StateBehaviours.h"

#include "experiences/fennick/loop/Tappable.h"

namespace Templates::Fennick::Scripts::WhackAMole::StateMachine {
namespace {

using ::Fennick::Scripts::GameLoop::Tappable;

Ref<Tappable> Beside(const Animator& animator) {
    return animator.Owner().GetComponent<Tappable>();
}

Ref<Tappable> BesideOrAbove(const Animator& animator) {
    return animator.Owner().GetComponentInParent<Tappable>();
}

}  // namespace

void DashOutSfxOnEnter::OnStateEnter(Animator& animator, const AnimatorStateInfo&) const {
    if (const auto tappable = Beside(animator)) tappable->OnDashOut();
}

void ExitTriggerOnExit::OnStateExit(Animator& animator, const AnimatorStateInfo&) const {
    if (const auto tappable = Beside(animator)) tappable->ExitEnded();
}

void HoverDashSFXOnEnter::OnStateEnter(Animator& animator, const AnimatorStateInfo&) const {
    if (const auto tappable = Beside(animator)) tappable->OnHoverDash();
}

void HoverState::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) const {
    // The hash of the state's name identifies the hover. `HoverEnd` compares it, so a state that
    // is still blending out after another hover has begun is ignored.
    if (const auto tappable = Beside(animator)) tappable->HoverStart(state.shortNameHash);
}

void HoverState::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) const {
    // Normalised time counts in clip lengths: 0.5 is halfway, and 1 is the end of the first pass.
    if (state.normalizedTime < 1) return;
    if (const auto tappable = BesideOrAbove(animator)) tappable->HoverEnd(state.shortNameHash);
}

void LookAtDisableOnEnter::OnStateEnter(Animator& animator, const AnimatorStateInfo&) const {
    if (const auto tappable = Beside(animator)) tappable->DisableLookAt();
}

void LookAtEnableOnEnter::OnStateEnter(Animator& animator, const AnimatorStateInfo&) const {
    if (const auto tappable = Beside(animator)) tappable->EnableLookAt();
}

void TappableDisableOnClipEnd::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) const {
    // This holds on each update past the end too, where clearing the flag again changes nothing.
    if (state.normalizedTime < 1) return;
    if (const auto tappable = BesideOrAbove(animator)) tappable->SetTappable(false);
}

void TappableDisableOnEnter::OnStateEnter(Animator& animator, const AnimatorStateInfo&) const {
    if (const auto tappable = BesideOrAbove(animator)) tappable->SetTappable(false);
}

void TappableEnableOnEnter::OnStateEnter(Animator& animator, const AnimatorStateInfo&) const {
    if (const auto tappable = Beside(animator)) tappable->SetTappable(true);
}

}  // namespace Templates::Fennick::Scripts::WhackAMole::StateMachine

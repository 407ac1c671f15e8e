/*
 * Steps a state machine for each running animator and poses its object tree from the result.
 * Advance either carries out a waiting change of state or moves the clock, then takes at most one
 * due transition and poses. Play and transitions do not switch states themselves: they leave a
 * Change, which ChangeState carries out between the exit and enter hooks. Hooks can disable the
 * animator or ask for another state, so the steps check for both as they go.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/content/Codecs.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct Animators {
    Roster<Animator> running;
    Asset<AnimatorController> noController = std::make_shared<AnimatorController>();
};

}  // namespace

Animator::Animator() {
    Reset();
}

void Animator::Describe(Fields& fields) {
    fields("controller", _controller);
    fields("speed", _speed);
    if (fields.IsReading()) Reset();
}

// The state pointers lead into the controller's own list, so they are set anew after the
// controller is read. The start state is left as a waiting change, so that its enter hooks run in
// the first step.
void Animator::Reset() {
    if (!_controller) _controller = Global<Animators>().noController;
    _values.assign(_controller->Parameters().size(), 0);
    _state = &_controller->StartState();
    _change = Change{_state};
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const std::optional<std::size_t> index = _controller->FindState(state);
    if (!index) throw KeyError(fmt::format("The animator of '{}' has no state \"{}\"", Owner().Name(), state));
    _change = Change{&_controller->States()[*index], normalizedTime};
    if (_isStandingStill) _owesExit = false;
}

std::optional<float> Animator::ClipLength(std::string_view clip) const {
    const Asset<AnimationClip> found = _controller->FindClip(clip);
    return found ? std::optional(found->length) : std::nullopt;
}

// Normalized time does not wrap: 3 seconds into a state of 2 seconds gives 1.5, so an exit time
// above 1 can wait for later rounds.
AnimatorStateInfo Animator::CurrentState() const {
    return {_state->name, _state->nameHash, _state->Length(), PlaybackTime() / _state->Length()};
}

float& Animator::Value(std::string_view name, Type type) {
    const std::optional<std::size_t> index = _controller->FindParameter(name);
    if (index && _controller->Parameters()[*index].type == type) return _values[*index];
    throw KeyError(fmt::format("The animator of '{}' has no {} \"{}\"", Owner().Name(), ToText(type), name));
}

void Animator::Awake() {
    _rig = Rig(Owner(), *_controller);
}

void Animator::OnEnable() {
    Global<Animators>().running.Join(*this, _place);
}

void Animator::OnDisable() {
    Global<Animators>().running.Leave(_place);
    _isStandingStill = true;
}

void Animator::AdvanceAll() {
    Global<Animators>().running.ForEach([seconds = Time::Delta()](Animator& animator) { animator.Advance(seconds); });
}

void Animator::PrefetchParts() const {
    PrefetchAll(_values.data(), _values.size());
    _rig.PrefetchParts();
}

// Any hook may stop the animator. What is left of a change of state is then done when it runs again.
void Animator::Advance(float seconds) {
    _isStandingStill = false;
    if (_change) {
        ChangeState();
    } else {
        MoveClock(seconds * _speed);
        Notify(&StateBehaviour::OnStateUpdate);
    }
    if (!IsActiveAndEnabled()) return;

    if (!_change) TakeDueTransition();
    // A change waiting here came from a hook or the transition just taken; handling it now lets
    // the pose below show the new state without a frame's delay.
    if (_change) ChangeState();
    if (IsActiveAndEnabled()) Pose();
}

void Animator::MoveClock(float seconds) {
    // The fade ignores the state's own speed, and the absolute value lets it finish when the
    // animator plays backwards.
    _fadeElapsed += std::abs(seconds);
    const double time = _state->timeParameter ? _values[*_state->timeParameter] : _time + seconds * _state->speed;
    // A tuning value that is no number would spoil the clock, and every pose, for good.
    if (std::isfinite(time)) _time = time;
}

void Animator::TakeDueTransition() {
    const auto due = std::ranges::find_if(_state->transitions, std::bind_front(&Animator::IsDue, this));
    if (due == _state->transitions.end()) return;

    // Just the triggers that this transition tests are used up; others stay set for later.
    for (const AnimatorController::Condition& condition : due->conditions) {
        if (_controller->Parameters()[condition.parameter].type == Type::Trigger) _values[condition.parameter] = 0;
    }
    _change = Change{&_controller->States()[due->to], 0, due->fade};
}

bool Animator::IsDue(const Transition& transition) const {
    if (transition.exitTime && CurrentState().normalizedTime < *transition.exitTime) return false;
    return std::ranges::all_of(transition.conditions,
                               [this](const auto& condition) { return condition.Holds(_values); });
}

void Animator::ChangeState() {
    // The debt is cleared before the hooks run, while the change stays waiting. If a hook disables
    // the animator, the next run enters the new state without repeating the exit.
    if (std::exchange(_owesExit, false)) Notify(&StateBehaviour::OnStateExit);
    if (!IsActiveAndEnabled()) return;

    const Change change = *std::exchange(_change, std::nullopt);
    _state = change.state;
    _time = change.normalizedTime * _state->Length();
    // A step of no time puts a scrubbed state at its parameter's value instead of the requested
    // start.
    MoveClock(0);
    _fade = change.fade;
    _fadeElapsed = 0;
    _rig.BeginBlend();

    _owesExit = true;
    Notify(&StateBehaviour::OnStateEnter);
}

void Animator::Notify(Hook hook) {
    for (const Asset<StateBehaviour>& behaviour : _state->behaviours) {
        // Checked again for each behaviour, since an earlier one may have destroyed the animator.
        // Merely disabling it does not silence the rest.
        if (IsAlive()) Guarded(_state->name, [&] { std::invoke(hook, *behaviour, *this, CurrentState()); });
    }
}

void Animator::Pose() {
    if (!_fade) return _rig.Show(*_state, _time);

    // A fade of 0.5 seconds has weight 0.5 after 0.25. A fade of 0 takes the other branch, as
    // smoothstep is undefined for equal edges.
    const float weight = _fadeElapsed < *_fade ? glm::smoothstep(0.0f, *_fade, _fadeElapsed) : 1;
    if (weight == 1) _fade.reset();
    _rig.Blend(*_state, _time, weight);
}

}  // namespace Engine

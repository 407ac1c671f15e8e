#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/core/Roster.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays an `AnimatorController` on its object's tree, each frame after the updates and the tasks.
///
///     "Animator": { "controller": "Animation/Bird", "speed": 1 }
///
/// While it is disabled or inactive it stands still and keeps its state, and it may be told things before it wakes.
/// Naming a state that the controller lacks, or a parameter that it lacks or has as another type, throws `KeyError`.
class Animator final : public Component {
public:
    Animator();
    void Describe(Fields& fields) override;

    /// A trigger stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { Value(name, Type::Trigger) = 1; }
    void ResetTrigger(std::string_view name) { Value(name, Type::Trigger) = 0; }
    void SetBool(std::string_view name, bool value) { Value(name, Type::Bool) = value; }
    void SetInteger(std::string_view name, int value) { Value(name, Type::Int) = static_cast<float>(value); }
    void SetFloat(std::string_view name, float value) { Value(name, Type::Float) = value; }
    float GetFloat(std::string_view name) { return Value(name, Type::Float); }

    /// Cuts to a state with the animator's next step. The state that it cuts off gets its exit hooks, unless the
    /// animator has been standing still: then that state is simply dropped.
    void Play(std::string_view state, float normalizedTime = 0);

    /// 1 is as designed, and 0 stands still. A state that a parameter scrubs takes no notice.
    void SetSpeed(float speed) { _speed = speed; }

    /// In seconds; nothing when the controller has no such clip.
    std::optional<float> ClipLength(std::string_view clip) const;

    AnimatorStateInfo CurrentState() const;
    /// The seconds played of the current state.
    float PlaybackTime() const { return static_cast<float>(_time); }

    /// Called by the runtime.
    static void AdvanceAll();
    /// See `Roster`.
    void PrefetchParts() const;

private:
    using Type = AnimatorController::ParameterType;
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;
    using Hook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&) const;

    struct Change {
        const State* state;
        float normalizedTime = 0;
        float fade = 0;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Reset();
    float& Value(std::string_view name, Type type);

    void Advance(float seconds);
    void MoveClock(float seconds);
    void TakeDueTransition();
    bool IsDue(const Transition& transition) const;
    void ChangeState();
    void Notify(Hook hook);
    void Pose();

    Asset<AnimatorController> _controller;
    std::vector<float> _values;
    Rig _rig;
    float _speed = 1;

    const State* _state = nullptr;
    double _time = 0;
    std::optional<Change> _change;
    /// The seconds of the fade into this state, until its end has been shown.
    std::optional<float> _fade;
    float _fadeElapsed = 0;
    bool _owesExit = false;
    bool _isStandingStill = true;
    RosterPlace _place;
};

}  // namespace Engine

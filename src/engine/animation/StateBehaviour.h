#pragma once

#include <string_view>

#include "engine/core/Describable.h"

namespace Engine {

class Animator;

struct AnimatorStateInfo {
    std::string_view name;
    /// Stands for the name; never negative.
    int shortNameHash = 0;
    /// Of the state's clip, in seconds; 1 when it has none.
    float length = 1;
    /// Lengths played so far. It runs on past 1, whether or not the clip loops.
    float normalizedTime = 0;
};

/// Code that a controller attaches to a state. All animators of the controller share it, so what it remembers belongs
/// on a component. A hook may do anything to the animator, even destroy it; an error ends only that call.
class StateBehaviour : public Describable {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) const {}
    /// In each later frame, before the transitions are tried, so also in the frame that leaves the state.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) const {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) const {}
};

}  // namespace Engine

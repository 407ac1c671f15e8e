#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/content/Resources.h"

namespace Engine {

/// The clips that an `Animator` can play, and when it plays which. Every key is optional:
///
///     { "parameters": { "Tap": "Trigger", "Held": "Bool", "Path": "Int", "Pull": "Float" },
///       "clips": { "Idle": { "length": 2, "loop": true, "tracks": { ... } }, "Wave": "Animation/Wave" },
///       "states": { "Hello": { "clip": "Wave", "speed": 2, "behaviours": [ { "$type": "PlayChime" } ] },
///                   "Drawn": { "clip": "Wave", "time": "Pull" } },
///       "start": "Idle",
///       "transitions": [ { "to": "Hello", "when": "Tap", "fade": 0.1 },
///                        { "from": "Hello", "to": "Idle", "exitTime": 1 },
///                        { "from": ["Idle", "Hello"], "to": "Drawn", "when": ["Held", "Path == 2"] } ] }
///
/// A clip (see `AnimationClip`) is also the state of its name, and a state plays the clip of its own name unless it
/// names another. With `time`, a float parameter gives the place in the clip, in seconds. What a state's clip does not
/// move is put back as it was when the animator woke; without `start`, that is how the animator begins.
///
/// In a frame, the first listed transition that is due is taken. It is due when `exitTime` lengths of the state have
/// been played and all of `when` holds: "Name", "!Name", or a name, one of == != < > and a number, with blanks between.
/// It uses up the triggers that it names. Without `from` it leaves any state, but its own `to` only for a trigger.
/// `fade` is the seconds over which the pose of that moment gives way to the new state's.
class AnimatorController {
public:
    enum class ParameterType { Trigger, Bool, Int, Float };

    struct Parameter {
        std::string name;
        ParameterType type;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        float operand = 0;

        bool Holds(std::span<const float> values) const;
    };

    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float fade = 0;
    };

    /// A property of an object that some clip moves.
    struct Channel {
        std::string target;
        AnimationClip::Property property;

        bool operator==(const Channel&) const = default;
    };

    struct State {
        std::string name;
        int nameHash = 0;
        Asset<AnimationClip> clip;
        float speed = 1;
        std::optional<std::size_t> timeParameter;
        std::vector<Asset<StateBehaviour>> behaviours;
        std::vector<Transition> transitions;
        /// One for each channel; null where the clip leaves it alone.
        std::vector<const AnimationClip::Track*> tracks;

        float Length() const { return clip ? clip->length : 1; }
    };

    void Describe(Fields& fields);

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Channel>& Channels() const { return _channels; }
    const std::vector<State>& States() const { return _states; }
    const State& StartState() const { return _states[_start]; }

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;
    /// Null when there is none.
    Asset<AnimationClip> FindClip(std::string_view name) const;

private:
    class Reader;

    std::vector<Parameter> _parameters;
    std::map<std::string, Asset<AnimationClip>, std::less<>> _clips;
    std::vector<Channel> _channels;
    /// The first has no name and no clip.
    std::vector<State> _states{State()};
    std::size_t _start = 0;
};

}  // namespace Engine

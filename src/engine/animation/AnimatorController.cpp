/*
 * Builds an animator controller from its JSON record and answers lookups by name. Reader takes
 * parameters, clips, states, start and transitions in that order, because later fields name what
 * earlier ones made, and turns names of states and parameters into list indices. AssignChannels
 * then lines up the states' tracks, so that one index means the same target and property in each
 * state. Animator steps through the result and keeps the parameter values itself, handing them to
 * Condition::Holds.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/content/Codecs.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

using Test = AnimatorController::Condition::Test;

/// A field that a function reads, because it names things that earlier fields have made.
struct ReadBy {
    std::function<void(const JsonCursor&)> read;
};

}  // namespace

// This specialization must come before FieldReadBy, whose use of the field needs it, and outside
// the unnamed namespace, because Codec belongs to Engine. Hence the namespace is closed and opened
// again around it.
template <>
struct Codec<ReadBy> {
    static void Read(const JsonCursor& from, const ReadBy& field) { field.read(from); }
};

namespace {

void FieldReadBy(Fields& fields, std::string_view name, std::function<void(const JsonCursor&)> read) {
    ReadBy field{std::move(read)};
    fields(name, field);
}

/// A record whose fields a function lists.
void ReadRecord(const JsonCursor& from, std::function<void(Fields&)> describe) {
    // The member is a function object named Describe, so Fields::Read can call it just as it would
    // call the method of an ordinary record.
    struct {
        std::function<void(Fields&)> Describe;
    } record{std::move(describe)};
    Fields::Read(from, record);
}

/// A value stands for the list of itself.
void ForEachElement(const JsonCursor& from, const std::function<void(const JsonCursor&)>& visit) {
    // This lets "from": "Idle" and "from": ["Idle"] read alike. An empty list visits nothing.
    if (!from.Value().IsArray()) return visit(from);
    for (std::size_t i = 0; i < from.AsArray().size(); ++i) visit(from.Element(i));
}

template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return i;
    }
    return std::nullopt;
}

std::optional<Test> ParseTest(std::string_view sign) {
    if (sign == "==") return Test::Equal;
    if (sign == "!=") return Test::NotEqual;
    if (sign == "<") return Test::Less;
    if (sign == ">") return Test::Greater;
    return std::nullopt;
}

}  // namespace

class AnimatorController::Reader {
public:
    explicit Reader(AnimatorController& controller) : _controller(controller) {}

    void Describe(Fields& fields) {
        FieldReadBy(fields, "parameters", [this](const JsonCursor& from) { ReadParameters(from); });
        FieldReadBy(fields, "clips", [this](const JsonCursor& from) { ReadClips(from); });
        FieldReadBy(fields, "states", [this](const JsonCursor& from) {
            // StateCalled may grow the vector and move the older states, so its reference is good
            // for this one record only. ReadState must not add states while it holds it.
            for (const auto& [name, value] : from.AsObject()) ReadState(from.Member(name, value), StateCalled(name));
        });
        FieldReadBy(fields, "start", [this](const JsonCursor& from) { _controller._start = StateAt(from); });
        FieldReadBy(fields, "transitions", [this](const JsonCursor& list) {
            ForEachElement(list, [this](const JsonCursor& from) { ReadTransition(from); });
        });
        if (fields.IsReading()) AssignChannels();
    }

private:
    void ReadParameters(const JsonCursor& from) {
        for (const auto& [name, value] : from.AsObject()) {
            ReadValue(from.Member(name, value), _controller._parameters.emplace_back(Parameter{name}).type);
        }
    }

    void ReadClips(const JsonCursor& from) {
        ReadValue(from, _controller._clips);
        // A clip brings a state of its own name that plays it, so a simple controller needs no
        // "states". A record there with the same name then refines this state instead of making a
        // second.
        for (const auto& [name, clip] : _controller._clips) StateCalled(name).clip = clip;
    }

    void ReadState(const JsonCursor& record, State& state) {
        ReadRecord(record, [&](Fields& fields) {
            FieldReadBy(fields, "clip", [&](const JsonCursor& from) {
                state.clip = _controller.FindClip(from.AsString());
                if (!state.clip) from.Fail(fmt::format("there is no clip \"{}\"", from.AsString()));
            });
            fields("speed", state.speed);
            FieldReadBy(fields, "time",
                        [&](const JsonCursor& from) { state.timeParameter = ParameterCalled(from, from.AsString()); });
            fields("behaviours", state.behaviours);
            // Animator::Notify dereferences the behaviours without a test, so null entries are
            // dropped here.
            std::erase(state.behaviours, nullptr);
        });
    }

    void ReadTransition(const JsonCursor& record) {
        Transition transition;
        std::vector<std::size_t> sources;
        ReadRecord(record, [&](Fields& fields) {
            FieldReadBy(fields, "from", [&](const JsonCursor& list) {
                ForEachElement(list, [&](const JsonCursor& from) { sources.push_back(StateAt(from)); });
            });
            FieldReadBy(fields, "to", [&](const JsonCursor& from) { transition.to = StateAt(from); });
            FieldReadBy(fields, "when", [&](const JsonCursor& list) {
                ForEachElement(list,
                               [&](const JsonCursor& from) { transition.conditions.push_back(ReadCondition(from)); });
            });
            fields("exitTime", transition.exitTime);
            fields("fade", transition.fade);
        });
        // An index cannot show that its field was absent, so the record itself is asked.
        if (!record.Value().Find("to")) record.Member("to").Fail("this field is required");

        if (sources.empty()) sources = AnyStateBefore(transition);
        // Every source gets its own copy at the end of its list. Animator takes the first
        // transition that is due, so those written earlier win.
        for (const std::size_t source : sources) _controller._states[source].transitions.push_back(transition);
    }

    /// A condition that goes on holding would restart its state in every frame; a trigger is used up.
    std::vector<std::size_t> AnyStateBefore(const Transition& transition) const {
        const bool isTriggered = std::ranges::any_of(transition.conditions, [this](const Condition& condition) {
            return _controller._parameters[condition.parameter].type == ParameterType::Trigger;
        });
        std::vector<std::size_t> states;
        for (std::size_t i = 0; i < _controller._states.size(); ++i) {
            // Given Idle, Walk and Run, a transition to Walk on "Path == 2" starts from Idle and
            // Run; on a trigger it also starts from Walk and so restarts it. The list of states
            // must be complete by now, which is why transitions are read last.
            if (i != transition.to || isTriggered) states.push_back(i);
        }
        return states;
    }

    Condition ReadCondition(const JsonCursor& from) const {
        const std::vector<std::string_view> words = Split(from.AsString(), ' ');
        if (words.size() == 1) {
            const bool isNegated = words[0].starts_with('!');
            // The flag doubles as the number of characters to skip: "!Held" looks up Held and
            // tests Equal, while "Tap" skips nothing and tests NotEqual. Both leave the operand at
            // its default.
            return {ParameterCalled(from, words[0].substr(isNegated)), isNegated ? Test::Equal : Test::NotEqual};
        }
        const std::optional<Test> test = ParseTest(words[1]);
        // Taking the last word instead of the third keeps a two-word text such as "Path ==" within
        // range until the count is checked below.
        const std::optional<float> operand = ParseFloat(words.back());
        if (words.size() != 3 || !test || !operand) from.Fail(R"(expected the like of "Tap", "!Held" or "Path == 2")");
        return {ParameterCalled(from, words[0]), *test, *operand};
    }

    // If Idle turns Head, and Walk turns Head and moves Body, there are two channels: Idle's
    // tracks become Head and null, Walk's become Head and Body. A null means that the state has no
    // track for that channel.
    void AssignChannels() {
        std::vector<Channel>& channels = _controller._channels;
        for (State& state : _controller._states) {
            if (!state.clip) continue;
            for (const AnimationClip::Track& track : state.clip->tracks) {
                const Channel channel{track.target, track.property};
                const std::size_t index = std::ranges::find(channels, channel) - channels.begin();
                if (index == channels.size()) channels.push_back(channel);
                state.tracks.resize(channels.size());
                // Points into the clip, which the state keeps alive; the clip's track list must
                // not change afterwards. Two tracks for one target and property share a slot, and
                // the later one wins.
                state.tracks[index] = &track;
            }
        }
        // Fills up the states without a clip and those handled before later channels were found,
        // so that the lists end equally long.
        for (State& state : _controller._states) state.tracks.resize(channels.size());
    }

    /// Made when it is first named.
    State& StateCalled(const std::string& name) {
        if (const auto index = _controller.FindState(name)) return _controller._states[*index];
        // The remainder fits a non-negative int whatever the width of size_t. The standard does
        // not fix the hash's values, so they should not be stored or compared across builds.
        const auto hash = static_cast<int>(std::hash<std::string>()(name) % std::numeric_limits<int>::max());
        return _controller._states.emplace_back(State{name, hash});
    }

    // Unlike StateCalled, this never makes a state, so a misspelt name in "start" or a transition
    // fails instead of leading to an empty state.
    std::size_t StateAt(const JsonCursor& from) const {
        if (const auto index = _controller.FindState(from.AsString())) return *index;
        from.Fail(fmt::format("there is no state \"{}\"", from.AsString()));
    }

    std::size_t ParameterCalled(const JsonCursor& from, std::string_view name) const {
        if (const auto index = _controller.FindParameter(name)) return *index;
        from.Fail(fmt::format("there is no parameter \"{}\"", name));
    }

    AnimatorController& _controller;
};

// The values must stand in the order of the controller's parameters. Bools and triggers are held
// as 0 or 1, so one float comparison serves for them too; equality is exact, without tolerance.
bool AnimatorController::Condition::Holds(std::span<const float> values) const {
    const float value = values[parameter];
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
    }
    return false;
}

void AnimatorController::Describe(Fields& fields) {
    Reader(*this).Describe(fields);
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(_parameters, name);
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    return IndexOf(_states, name);
}

// An unknown name gives null, which ReadState reports as an error and Animator::ClipLength passes
// on as no value.
Asset<AnimationClip> AnimatorController::FindClip(std::string_view name) const {
    const auto found = _clips.find(name);
    return found == _clips.end() ? nullptr : found->second;
}

}  // namespace Engine

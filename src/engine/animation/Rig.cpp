/*
 * Moves scene objects by the curves of a controller's states. The constructor finds the object
 * behind each channel and keeps its value of that moment as the rest pose; from then on binding
 * `i` belongs to track `i` of a state. `Show` writes only what the state's clip moves, while
 * `Blend` also covers the channels that the clip leaves alone and starts from what `BeginBlend`
 * remembered, so that call comes first in a fade. Rotations travel as packed quaternions, so one
 * `Vec4` serves every property.
 */
#include "engine/animation/Rig.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Prefetch.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

using Property = AnimationClip::Property;

Vec4 Packed(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quat AsRotation(const Vec4& value) {
    return {value.w, value.x, value.y, value.z};
}

// `floor` also brings negative times into the period: -0.5 with a period of 2 gives 1.5. A
// `double` is reduced before it is narrowed, so a loop that has run for long keeps its fine steps.
template <class Number>
float Wrapped(Number time, float period) {
    return static_cast<float>(time - std::floor(time / period) * period);
}

/// The curves hold their ends by themselves, but a track with a period would run on.
float PlaceInClip(const AnimatorController::State& state, double time) {
    if (state.clip && state.clip->loop) return Wrapped(time, state.Length());
    return std::clamp(static_cast<float>(time), 0.0f, state.Length());
}

Ref<SceneObject> FindTarget(SceneObject& root, std::string_view path) {
    Ref<SceneObject> target = root;
    if (path.empty()) return target;
    for (const std::string_view name : Split(path, '/')) {
        target = target->Find(name);
        if (!target) throw ContentError(fmt::format("'{}' has no \"{}\" to animate", root.Name(), path));
    }
    return target;
}

}  // namespace

Rig::Rig(SceneObject& root, const AnimatorController& controller) {
    _bindings.reserve(controller.Channels().size());
    for (const AnimatorController::Channel& channel : controller.Channels()) {
        Binding& binding = _bindings.emplace_back(Binding{FindTarget(root, channel.target), channel.property});
        binding.atRest = binding.Read();
    }
}

void Rig::BeginBlend() {
    for (Binding& binding : _bindings) {
        if (binding.target) binding.remembered = binding.Read();
    }
}

void Rig::Show(const AnimatorController::State& state, double time) {
    for (const Binding& binding : _bindings) Prefetch(binding.target.Get());

    const float place = PlaceInClip(state, time);
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        const Binding& binding = _bindings[i];
        // A channel without a track is left as it stands; it takes a `Blend` at full weight to
        // bring it back to rest.
        if (state.tracks[i] && binding.target) binding.Write(binding.Sample(*state.tracks[i], place));
    }
}

void Rig::Blend(const AnimatorController::State& state, double time, float weight) {
    const float place = PlaceInClip(state, time);
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        const Binding& binding = _bindings[i];
        if (!binding.target) continue;

        const Vec4 goal = state.tracks[i] ? binding.Sample(*state.tracks[i], place) : binding.atRest;
        // At full weight the remembered pose no longer matters, and `Active`, which has no
        // halfway, takes its goal at any weight.
        if (weight >= 1 || binding.property == Property::Active) {
            binding.Write(goal);
        } else if (binding.property == Property::Rotation) {
            binding.Write(Packed(Slerp(AsRotation(binding.remembered), AsRotation(goal), weight)));
        } else {
            binding.Write(Lerp(binding.remembered, goal, weight));
        }
    }
}

Vec4 Rig::Binding::Read() const {
    switch (property) {
        case Property::Position: return {target->LocalPosition(), 0};
        case Property::Rotation: return Packed(target->LocalRotation());
        case Property::Scale: return {target->LocalScale(), 0};
        case Property::Active: return Vec4(target->IsActiveSelf());
    }
    return {};
}

void Rig::Binding::Write(const Vec4& value) const {
    switch (property) {
        case Property::Position: return target->SetLocalPosition(value);
        case Property::Rotation: return target->SetLocalRotation(AsRotation(value));
        case Property::Scale: return target->SetLocalScale(value);
        case Property::Active: return target->SetActive(value.x > 0.5f);
    }
}

Vec4 Rig::Binding::Sample(const AnimationClip::Track& track, float time) const {
    // The place in the clip is wrapped once more for a track with a period of its own: place 2.5
    // with a period of 1 samples the curve at 0.5.
    if (track.period > 0) time = Wrapped(time, track.period);
    if (track.isHeading) {
        const Vec3 direction = track.curve.DirectionAt(time);
        // Where the curve stands still there is no direction to look in, so the object keeps the
        // rotation it has.
        return NearlyEqual(direction, Vec3(0)) ? Read() : Packed(LookRotation(direction));
    }
    const Vec3 value = track.curve.ValueAt(time);
    return property == Property::Rotation ? Packed(Euler(value)) : Vec4(value, 0);
}

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The objects behind a controller's channels in one tree, and the means to pose them. It follows an object that is
/// moved elsewhere, and passes over one that is destroyed.
class Rig {
public:
    Rig() = default;
    /// Takes the present pose as the one at rest. Throws `ContentError` when the tree lacks a target.
    Rig(SceneObject& root, const AnimatorController& controller);

    /// Remembers the present pose for `Blend` to start from.
    void BeginBlend();

    /// Asks for the bindings ahead of a pose.
    void PrefetchParts() const { PrefetchAll(_bindings.data(), _bindings.size()); }

    /// Sets what `state` moves, `time` seconds into it.
    void Show(const AnimatorController::State& state, double time);
    /// Sets every channel, `weight` of the way from the remembered pose to that of `state`.
    void Blend(const AnimatorController::State& state, double time, float weight);

private:
    /// A value of any property is four numbers.
    struct Binding {
        Ref<SceneObject> target;
        AnimationClip::Property property;
        Vec4 atRest;
        Vec4 remembered;

        Vec4 Read() const;
        void Write(const Vec4& value) const;
        Vec4 Sample(const AnimationClip::Track& track, float time) const;
    };

    std::vector<Binding> _bindings;
};

}  // namespace Engine

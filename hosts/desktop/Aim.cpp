/*
 * Turns the simulated phone towards the closest matching object. Steer picks from a cached list
 * that RefreshCandidates rebuilds now and then, so activity and distance are judged afresh on each
 * call without a walk through the scene.
 */
#include "hosts/desktop/Aim.h"

#include <limits>

#include "engine/scene/Scene.h"

namespace Desktop {

using namespace Engine;

void Aim::Steer(Sim::Phone& phone) {
    RefreshCandidates();

    // The scene is laid out in the AR session's space.
    const Pose& sceneOnPlaza = phone.ar.session.Origin();
    // The phone's pose is in plaza space, so the inverse origin brings the eye into the space of
    // the candidates' positions.
    const Vec3 eye = (sceneOnPlaza.Inverse() * phone.body.GetPose()).position;

    const SceneObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<SceneObject>& candidate : _candidates) {
        if (!candidate || !candidate->IsActive()) continue;
        if (const float distance = glm::distance(eye, candidate->Position()); distance < nearestDistance) {
            nearest = candidate.Get();
            nearestDistance = distance;
        }
    }
    if (nearest) phone.body.LookAt((sceneOnPlaza * Pose{nearest->Position()}).position);
}

void Aim::RefreshCandidates() {
    Scene& scene = Global<Scene>();
    // The counter starts at 0, so the first call searches. After that every 15th call does so at
    // the latest, which catches a rename or a swap that leaves the object count equal.
    if (--_framesUntilSearch > 0 && scene.ObjectCount() == _searchedObjectCount) return;
    _framesUntilSearch = FramesPerSearch;
    _searchedObjectCount = scene.ObjectCount();

    _candidates.clear();
    scene.Root().ForEach(Search::IncludeInactive, [this](SceneObject& object) {
        if (object.Name() == _name || object.Name() == _cloneName) _candidates.emplace_back(object);
    });
}

}  // namespace Desktop

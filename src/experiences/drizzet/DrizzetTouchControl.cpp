/*
 * Reads the first touch once per UpdateTouches call, and keeps whether it is down, how far it
 * moved and what it went down on. Movement and touched objects hold for one call; whether the
 * finger is down carries over.
 */
#include "experiences/drizzet/DrizzetTouchControl.h"

#include "engine/physics/Physics.h"

namespace Drizzet::Scripts {

void DrizzetTouchControl::UpdateTouches(Ref<Camera> camera) {
    _newTouchObjects.clear();
    _touchDeltaMoveUpdate = Vec2(0);
    if (!camera) return;

    if (Input::Touches().empty()) {
        // Also lets go when the Ended phase was never seen.
        _touchIsActive = false;
    } else if (const Ref<SceneObject> touched = ProcessTouch(Input::Touches().front(), *camera)) {
        _newTouchObjects.push_back(touched);
    }
}

Ref<SceneObject> DrizzetTouchControl::ProcessTouch(const Touch& touch, const Camera& camera) {
    if (touch.phase == TouchPhase::Moved) _touchDeltaMoveUpdate = touch.delta;
    if (touch.phase == TouchPhase::Ended) _touchIsActive = false;
    if (touch.phase != TouchPhase::Began) return nullptr;

    _touchIsActive = true;
    const std::optional<RaycastHit> hit = Physics::Raycast(camera.ScreenPointToRay(touch.position));
    return hit ? &hit->collider->Owner() : nullptr;
}

}  // namespace Drizzet::Scripts

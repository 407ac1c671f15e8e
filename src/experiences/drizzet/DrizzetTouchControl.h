#pragma once

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "experiences/common/Prelude.h"

namespace Drizzet::Scripts {

/// Follows the first finger on the screen, in the frames in which it is asked to.
class DrizzetTouchControl final : public Component {
public:
    void UpdateTouches(Ref<Camera> camera);
    /// The object under a touch that has just begun, if any.
    Ref<SceneObject> ProcessTouch(const Touch& touch, const Camera& camera);

    /// From the finger going down until it lifts, moving or not.
    bool touchIsActive() const { return _touchIsActive; }
    /// In pixels, since the frame before.
    const Vec2& touchDeltaMoveUpdate() const { return _touchDeltaMoveUpdate; }
    /// What a finger has gone down on in this frame.
    const std::vector<Ref<SceneObject>>& NewTouchObjects() const { return _newTouchObjects; }

private:
    bool _touchIsActive = false;
    Vec2 _touchDeltaMoveUpdate{0};
    std::vector<Ref<SceneObject>> _newTouchObjects;
};

}  // namespace Drizzet::Scripts

#pragma once

#include "engine/content/Prefab.h"

namespace Engine {

/// Stands where the AR session's origin is in the scene. The AR camera and all that is tracked lie below it.
class XROrigin final : public Component {
public:
    static constexpr bool OnePerObject = true;

    void Describe(Fields& fields) override { fields("cameraFloorOffsetObject", cameraFloorOffsetObject); }

    /// What a device that knows its height would lift off the floor. A phone does not, so nothing is lifted.
    Ref<SceneObject> cameraFloorOffsetObject;
};

}  // namespace Engine

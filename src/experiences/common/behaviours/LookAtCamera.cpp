/*
 * Leaves the height difference out of the direction, so the object stays upright however high the
 * camera is.
 */
#include "experiences/common/behaviours/LookAtCamera.h"

#include "engine/render/Camera.h"

using namespace Engine;

void LookAtCamera::Update() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;

    const Vec3 toCamera = camera->Owner().Position() - Owner().Position();
    Owner().SetRotation(LookRotation({toCamera.x, 0, toCamera.z}));
}

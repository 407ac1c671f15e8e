/*
 * Carries the session's camera pose and facing over to the scene object. Enabled managers join the
 * roster in `ARSystem`, which reads their requested camera, configures the session and then calls
 * `Follow` on each.
 */
#include "engine/xr/ARCameraManager.h"

#include "engine/core/Errors.h"
#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/xr/ARSessionService.h"
#include "engine/xr/ARSystem.h"

namespace Engine {

// The two enums are cast into each other without a table, so their values must agree: World is 1
// and User is 2.
static_assert(static_cast<ARFeatures>(CameraFacingDirection::World) == ARFeatures::WorldFacingCamera);
static_assert(static_cast<ARFeatures>(CameraFacingDirection::User) == ARFeatures::UserFacingCamera);

void ARCameraManager::OnEnable() {
    Global<ARSystem>().cameras.Join(*this, _place);
}

void ARCameraManager::OnDisable() {
    Global<ARSystem>().cameras.Leave(_place);
}

void ARCameraManager::Follow(const ARSessionService& session) {
    // The mask drops the tracking bits: features of 5, world camera and position with rotation,
    // leave 1, which is World. Without a camera bit it is None.
    _currentFacing = static_cast<CameraFacingDirection>(session.CurrentFeatures() & ARFeatures::AnyCamera);
    // Without a pose the transform is left alone, but `frameReceived` is still raised.
    if (const std::optional<Pose> pose = session.CameraPose()) {
        Owner().SetLocalPosition(pose->position);
        Owner().SetLocalRotation(pose->rotation);
    }
    // The image is delivered upright and at the screen's shape.
    Guarded("ARCameraManager.frameReceived", [this] { frameReceived({.displayMatrix = Mat4(1)}); });
}

}  // namespace Engine

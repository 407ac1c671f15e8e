/*
 * Holds scene objects at fixed places in the real world. Enabled anchors join a global roster, and
 * the manager walks it once per update while the session tracks, handing each anchor the origin's
 * pose to convert between session and scene space.
 */
#include "engine/xr/ARAnchor.h"

#include "engine/core/Global.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/xr/ARSession.h"
#include "engine/xr/ARSurroundings.h"

namespace Engine {

void ARAnchor::OnEnable() {
    Global<Roster<ARAnchor>>().Join(*this, _place);
}

void ARAnchor::OnDisable() {
    Global<Roster<ARAnchor>>().Leave(_place);
    // Clearing the id as it is handed back means that an anchor enabled again is pinned afresh,
    // where its object then stands.
    if (_id) CurrentPlatform().ar->Session()->Surroundings().RemoveAnchor(*std::exchange(_id, std::nullopt));
}

void ARAnchor::Follow(ARSurroundings& surroundings, const Pose& origin) {
    // There is no pose before the first pinning, nor after the session has forgotten the anchor.
    // Both cases pin the object where it is now.
    if (const std::optional<Pose> pose = _id ? surroundings.AnchorPose(*_id) : std::nullopt) {
        Owner().SetPose(origin * *pose);
    } else {
        // The inverse takes the scene pose into the session's space, undoing the product above.
        _id = surroundings.AddAnchor(origin.Inverse() * Owner().GetPose());
    }
}

void ARAnchorManager::Update() {
    if (!ARSession::IsTracking()) return;
    ARSurroundings& surroundings = ARSession::Running()->Surroundings();
    const Pose origin = Owner().GetPose();
    Global<Roster<ARAnchor>>().ForEach([&](ARAnchor& anchor) { anchor.Follow(surroundings, origin); });
}

}  // namespace Engine

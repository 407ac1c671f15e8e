/*
 * Drives AR once a frame: it starts or stops the session, lets the service advance, configures the
 * session and then moves the cameras.
 */
#include "engine/xr/ARSystem.h"

#include "engine/xr/ARCameraManager.h"
#include "engine/xr/ARSession.h"

namespace Engine {

void ARSystem::Advance(ARService& ar) {
    if (ARSessionService* session = ar.Session()) session->SetRunning(sessions.Size() > 0);
    ar.Advance();

    ARSessionService* const session = ARSession::Running();
    if (!session) return;
    ARFeatures camera = ARFeatures::None;
    // Each manager overwrites the one before, so the last in the roster decides. With none, no
    // camera is requested.
    cameras.ForEach([&](const ARCameraManager& manager) { camera = manager.RequestedFeature(); });
    session->Configure(camera | ARFeatures::PositionAndRotation);

    // Comes after `Configure`, so the managers read the features just applied.
    cameras.ForEach([&](ARCameraManager& manager) { manager.Follow(*session); });
}

}  // namespace Engine

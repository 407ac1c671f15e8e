#pragma once

#include "engine/core/Roster.h"

namespace Engine {

class ARCameraManager;
class ARService;
class ARSession;

/// Joins the enabled AR components to the device's AR service. Reached as `Global<ARSystem>()`.
struct ARSystem {
    /// Called by the runtime, before any component of the frame runs.
    void Advance(ARService& ar);

    Roster<ARSession> sessions;
    Roster<ARCameraManager> cameras;
};

}  // namespace Engine

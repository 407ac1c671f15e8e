#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Sim {

/// What the AR session's native handle points to. The phone keeps it for as long as it exists and updates it on the
/// main thread, before the frame's components run; the native library reads it during its tick.
struct NativeSession {
    static constexpr std::uint32_t Signature = 0x41'52'53'31;

    std::uint32_t signature = Signature;
    bool isTracking = false;
    /// False while nothing in view can be recognised.
    bool canLocalise = true;

    /// Where the camera truly is on the plaza.
    Engine::Pose cameraInVenue;
    /// The same pose as the AR session reports it, from the session's own origin.
    Engine::Pose cameraInSession;
};

}  // namespace Sim

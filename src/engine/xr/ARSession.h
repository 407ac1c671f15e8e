#pragma once

#include "engine/core/Roster.h"
#include "engine/scene/Component.h"
#include "engine/xr/ARService.h"
#include "engine/xr/ARSessionService.h"

namespace Engine {

/// The device's AR session runs while any of these is enabled, so one that leaves late cannot stop its successor's.
class ARSession final : public Component {
public:
    static constexpr bool OnePerObject = true;

    /// One value for the whole process. Any thread may ask.
    static ARSessionState State();
    static bool IsTracking() { return State() == ARSessionState::SessionTracking; }

    /// The session service while it runs, tracking or not; otherwise null.
    static ARSessionService* Running();

    /// Each ends when the device has answered; the answer is the state.
    static Task CheckAvailability();
    static Task Install();

    /// Null until the loader has started its subsystems.
    ARSessionService* Service() const;

    /// Starts afresh, with the origin where the device then is.
    void Reset();

private:
    void OnEnable() override;
    void OnDisable() override;

    RosterPlace _place;
};

}  // namespace Engine

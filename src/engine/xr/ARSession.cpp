/*
 * Gives scene code its view of the device's AR service. The static calls read or change the one
 * state of the process, while instances only join a roster, whose size `ARSystem` turns into
 * running or not.
 */
#include "engine/xr/ARSession.h"

#include "engine/core/Global.h"
#include "engine/platform/Platform.h"
#include "engine/xr/ARSystem.h"

namespace Engine {

ARSessionState ARSession::State() {
    return CurrentPlatform().ar->State();
}

ARSessionService* ARSession::Running() {
    // Relies on the order of `ARSessionState`: the two running states come last. A state added
    // after them would count as running too.
    return State() >= ARSessionState::SessionInitializing ? CurrentPlatform().ar->Session() : nullptr;
}

Task ARSession::CheckAvailability() {
    CurrentPlatform().ar->CheckAvailability();
    // The request goes first, so that the state already shows the check when the wait begins. If
    // AR is known to be ready, the wait has nothing to wait for.
    co_await Until([] { return State() != ARSessionState::CheckingAvailability; });
}

Task ARSession::Install() {
    CurrentPlatform().ar->Install();
    co_await Until([] { return State() != ARSessionState::Installing; });
}

ARSessionService* ARSession::Service() const {
    return CurrentPlatform().ar->Session();
}

void ARSession::Reset() {
    if (ARSessionService* service = Service()) service->Reset();
}

void ARSession::OnEnable() {
    Global<ARSystem>().sessions.Join(*this, _place);
}

void ARSession::OnDisable() {
    Global<ARSystem>().sessions.Leave(_place);
}

}  // namespace Engine

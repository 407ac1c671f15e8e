#pragma once

#include <atomic>

#include "engine/xr/ARService.h"
#include "engine/xr/ARSessionService.h"
#include "sim/phone/Countdown.h"
#include "sim/phone/NativeSession.h"
#include "sim/phone/PhoneBody.h"

namespace Sim {

/// Tracks the phone without any error, from the place and heading it had when the session began.
class PhoneARSession final : public Engine::ARSessionService {
public:
    PhoneARSession(const PhoneBody& body, const Engine::Clock& clock) : _body(body), _findingBearings(clock) {}

    /// The session runs only while it is `available`.
    void Advance(bool available);
    /// `Ready`, or one of the two states of a running session. Any thread may ask.
    Engine::ARSessionState State() const { return _state; }

    /// Where the session's origin is on the plaza.
    const Engine::Pose& Origin() const { return _origin; }

    void SetRunning(bool running) override { _wanted = running; }
    void Reset() override;
    std::optional<Engine::Pose> CameraPose() const override;

    /// False is a covered lens: tracking does not begin or is lost, and the origin is kept.
    bool canTrack = true;
    bool hasFrontCamera = true;
    NativeSession native;

private:
    std::span<const Engine::ARConfigurationDescriptor> Descriptors() const override;
    Engine::ARNativeHandles Handles() override { return {&native, &_configuration}; }
    void Apply(const Engine::ARConfiguration& configuration) override { _configuration = configuration; }

    void SetState(Engine::ARSessionState state);

    const PhoneBody& _body;
    bool _wanted = false;
    /// Begins together with the origin.
    Countdown _findingBearings;
    Engine::Pose _origin;
    Engine::ARConfiguration _configuration;
    std::atomic<Engine::ARSessionState> _state = Engine::ARSessionState::Ready;
};

}  // namespace Sim

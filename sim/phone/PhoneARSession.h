#pragma once

#include <atomic>

#include "engine/xr/ARService.h"
#include "engine/xr/ARSessionService.h"
#include "sim/phone/Countdown.h"
#include "sim/phone/NativeSession.h"
#include "sim/phone/PhoneBody.h"
#include "sim/phone/PhoneSurroundings.h"
#include "sim/plaza/Scenery.h"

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
    /// Has tracking go astray: the origin moves by that much on the plaza, and the whole scene with it.
    void Slip(const Engine::Vec3& offset) { _origin.position += offset; }

    void SetRunning(bool running) override { _wanted = running; }
    void Reset() override;
    std::optional<Engine::Pose> CameraPose() const override;
    void PaintCameraImage(Engine::BackgroundPainter& painter) const override;
    PhoneSurroundings& Surroundings() override { return _surroundings; }

    /// False is a covered lens: tracking does not begin or is lost, and the origin is kept.
    bool canTrack = true;
    bool hasFrontCamera = true;
    NativeSession native;

private:
    std::span<const Engine::ARConfigurationDescriptor> Descriptors() const override;
    Engine::ARNativeHandles Handles() override { return {&native, &_configuration}; }
    void Apply(const Engine::ARConfiguration& configuration) override { _configuration = configuration; }

    /// Where on the plaza the camera in use is.
    Engine::Pose Lens() const;
    void SetState(Engine::ARSessionState state);

    const PhoneBody& _body;
    mutable Plaza::Scenery _scenery;
    bool _wanted = false;
    /// Begins together with the origin.
    Countdown _findingBearings;
    Engine::Pose _origin;
    PhoneSurroundings _surroundings{_body, _origin};
    Engine::ARConfiguration _configuration;
    std::atomic<Engine::ARSessionState> _state = Engine::ARSessionState::Ready;
};

}  // namespace Sim

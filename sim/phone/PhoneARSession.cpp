/*
 * Derives the session's state and camera poses from the phone's body, once per `Advance`. The
 * first wanted and available step fixes the origin and starts a countdown, and tracking follows
 * when it ends.
 */
#include "sim/phone/PhoneARSession.h"

namespace Sim {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

constexpr ARConfigurationDescriptor Configurations[] = {
    {1, ARFeatures::WorldFacingCamera | ARFeatures::AnyTrackingMode, 1},
    {2, ARFeatures::UserFacingCamera | ARFeatures::RotationOnly, 0},
};

}  // namespace

void PhoneARSession::Advance(bool available) {
    // Origin and countdown survive a pause, so a session that had its bearings resumes without a
    // new wait.
    if (!available || !_wanted) return SetState(ARSessionState::Ready);

    if (!_findingBearings.HasBegun()) {
        // The heading leaves out the pitch, which keeps the session's vertical upright.
        _origin = {_body.position, _body.Heading()};
        _findingBearings.Begin(600ms);
    }
    const bool isTracking = canTrack && _findingBearings.IsOver();
    SetState(isTracking ? ARSessionState::SessionTracking : ARSessionState::SessionInitializing);
    native.cameraInVenue = Lens();
    native.cameraInSession = _origin.Inverse() * native.cameraInVenue;
}

void PhoneARSession::Reset() {
    // With the countdown cancelled, the next running `Advance` takes a new origin.
    _findingBearings.Cancel();
    _surroundings.Forget();
    if (_state == ARSessionState::SessionTracking) SetState(ARSessionState::SessionInitializing);
}

std::optional<Pose> PhoneARSession::CameraPose() const {
    return native.isTracking ? std::optional(native.cameraInSession) : std::nullopt;
}

void PhoneARSession::PaintCameraImage(BackgroundPainter& painter) const {
    painter.SetViewPose(Lens());
    _scenery.Paint(painter);
}

std::span<const ARConfigurationDescriptor> PhoneARSession::Descriptors() const {
    return std::span(Configurations).first(hasFrontCamera ? 2 : 1);
}

Pose PhoneARSession::Lens() const {
    const bool facesUser = Count(_configuration.features & ARFeatures::UserFacingCamera) > 0;
    // The half turn is applied in the phone's own axes: a back camera 20 degrees up means a front
    // camera 20 degrees down.
    return facesUser ? _body.GetPose() * Pose{.rotation = Euler(0, 180, 0)} : _body.GetPose();
}

void PhoneARSession::SetState(ARSessionState state) {
    _state = state;
    native.isTracking = state == ARSessionState::SessionTracking;
}

}  // namespace Sim

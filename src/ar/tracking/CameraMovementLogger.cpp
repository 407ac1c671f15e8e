/*
 * Differences successive camera poses, keeping the latest one for the next call.
 */
#include "ar/tracking/CameraMovementLogger.h"

namespace Orvane::AR {

void CameraMovementLogger::Update() {
    const Pose pose = _cameraTransform->GetPose();
    if (!std::exchange(_isFirstUpdate, false)) {
        // Multiplying the last rotation by this turn gives the current one.
        DeltaPose = {pose.position - _lastPose.position, glm::conjugate(_lastPose.rotation) * pose.rotation};
        DeltaTime = Time::Now() - _lastLogTime;
    }
    _lastPose = pose;
    _lastLogTime = Time::Now();
}

}  // namespace Orvane::AR

/*
 * Smooths the camera's speed and flips a drifting flag once that average has stayed past a
 * threshold for long enough. `Awake` finds the main component and the settings, `Start` builds the
 * sampler on the AR camera's object, and `Update` passes speeds to `DetectDrift` while the AR
 * session is initialized.
 */
#include "ar/tracking/CameraTracking.h"

#include "ar/OrvaneARMain.h"

namespace Orvane::AR {

void CameraTrackingSettings::Describe(Fields& fields) {
    fields("cameraDriftVelocityThreshold", cameraDriftVelocityThreshold);
    fields("cameraDriftLowVelocityThreshold", cameraDriftLowVelocityThreshold);
    fields("cameraDriftTimeThreshold", cameraDriftTimeThreshold);
    fields("cameraDriftSmoothingFactor", cameraDriftSmoothingFactor);
}

void CameraTracking::Awake() {
    _orvaneARMain = OrvaneARMain::Beside(*this);
    if (cameraTrackingSettings) return;
    cameraTrackingSettings = Resources::Load<CameraTrackingSettings>("Config/DefaultCameraTrackingSettings");
    if (!cameraTrackingSettings) throw NullReferenceError("DefaultCameraTrackingSettings not found in Resources.");
}

void CameraTracking::Start() {
    _cameraMovementLogger.emplace(_orvaneARMain->GetARContainer()->ARCamera()->Owner());
}

void CameraTracking::Update() {
    if (!_cameraMovementLogger || !_orvaneARMain->GetARContainer()->IsARSessionInitialized()) return;
    CameraMovementLogger& movement = *_cameraMovementLogger;
    movement.Update();
    // The first sample has a time of zero, which must not be divided by.
    if (movement.DeltaTime > 0) DetectDrift(glm::length(movement.DeltaPose.position) / movement.DeltaTime);
}

void CameraTracking::DetectDrift(float speed) {
    const CameraTrackingSettings& settings = *cameraTrackingSettings;
    // With a factor of 0.2, an average of 0 and two speeds of 5 give 1 and then 1.8, so a single
    // jump counts for little.
    _averageCameraVelocity = glm::mix(_averageCameraVelocity, speed, settings.cameraDriftSmoothingFactor);

    // The gap between the thresholds stops the flag from flickering: with 1.5 and 0.5, an average
    // of 1 changes neither state.
    const bool isChanging = _drifting ? _averageCameraVelocity < settings.cameraDriftLowVelocityThreshold
                                      : _averageCameraVelocity > settings.cameraDriftVelocityThreshold;
    // One frame back within bounds restarts the count, so the time has to be unbroken.
    _timeAccumulated = isChanging ? _timeAccumulated + Time::Delta() : 0;
    if (!isChanging || _timeAccumulated <= settings.cameraDriftTimeThreshold) return;

    _drifting = !_drifting;
    _timeAccumulated = 0;
    Log::Info(_drifting ? "CameraTracker: Drift detected" : "CameraTracker: Drift resolved");
}

}  // namespace Orvane::AR

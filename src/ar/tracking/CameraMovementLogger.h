#pragma once

#include "ar/Prelude.h"

namespace Orvane::AR {

/// Measures how a camera has moved from one sample to the next.
class CameraMovementLogger {
public:
    explicit CameraMovementLogger(Ref<SceneObject> cameraTransform) : _cameraTransform(cameraTransform) {}

    /// Takes a sample. The first gives no movement and no time.
    void Update();

    /// The move in world space, and the turn in the camera's own.
    Pose DeltaPose;
    /// Seconds of game time.
    float DeltaTime = 0;

private:
    Ref<SceneObject> _cameraTransform;
    Pose _lastPose;
    float _lastLogTime = 0;
    bool _isFirstUpdate = true;
};

}  // namespace Orvane::AR

#pragma once

#include <memory>

namespace Orvane::AR {

class ARContainer;

/// Steers the AR camera where no device does.
class ICameraController {
public:
    virtual ~ICameraController() = default;

    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Update() = 0;
};

/// Leaves the camera to the AR session.
class DefaultCameraController final : public ICameraController {
public:
    void Enable() override {}
    void Disable() override {}
    void Update() override {}
};

struct EditorCameraSettings {
    float cameraPositionSpeed = 3;
    float cameraOrientationSpeed = 2;
    float cameraRollSpeed = 180;
    float maxPitchAngle = 60;
    float maxRollAngle = 35;
    float maxHeight = 3;
    float minHeight = 0.5f;
    float heightSpeed = 2;
};

namespace CameraControllerFactory {

inline std::unique_ptr<ICameraController> CreateCameraController(ARContainer&, const EditorCameraSettings&) {
    return std::make_unique<DefaultCameraController>();
}

}  // namespace CameraControllerFactory
}  // namespace Orvane::AR

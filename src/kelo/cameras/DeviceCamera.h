#pragma once

#include "ar/Prelude.h"
#include "engine/render/Camera.h"
#include "kelo/cameras/ICameraInterface.h"

namespace Orvane::Kelo::Core {

/// Follows the AR camera's size. It produces no frames: on a device the engine gets them from the AR session.
class DeviceCamera final : public ICameraInterface {
public:
    explicit DeviceCamera(Ref<Camera> camera) : _camera(camera) {}

    void Update() override { _pixelSize = _camera->PixelSize(); }
    void Start() override {}
    void Stop() override {}
    int GetImageWidth() const override { return _pixelSize.x; }
    int GetImageHeight() const override { return _pixelSize.y; }

private:
    Ref<Camera> _camera;
    glm::ivec2 _pixelSize{0};
};

}  // namespace Orvane::Kelo::Core

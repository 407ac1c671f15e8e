#pragma once

#include <functional>
#include <memory>

#include "ar/Prelude.h"
#include "kelo/cameras/ICameraInterface.h"

namespace Engine {
class Camera;
class RawImage;
class Texture;
}  // namespace Engine

namespace Orvane::Kelo::Core {

/// The frame is good only during the call.
using FrameCallback = std::function<void(const Texture& frame)>;

namespace CameraFactory {

/// The webcam in the editor, and the AR camera everywhere else.
std::unique_ptr<ICameraInterface> CreateCameraInterface(Ref<Camera> camera, Ref<RawImage> rawImage,
                                                        FrameCallback onFrameCaptured);

}  // namespace CameraFactory
}  // namespace Orvane::Kelo::Core

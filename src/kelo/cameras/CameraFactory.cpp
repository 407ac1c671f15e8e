#include "kelo/cameras/CameraFactory.h"

#include "kelo/cameras/DeviceCamera.h"
#include "kelo/cameras/EditorCamera.h"

namespace Orvane::Kelo::Core {

std::unique_ptr<ICameraInterface> CameraFactory::CreateCameraInterface(Ref<Camera> camera, Ref<RawImage> rawImage,
                                                                       FrameCallback onFrameCaptured) {
    if (CurrentPlatform().kind != PlatformKind::Editor) return std::make_unique<DeviceCamera>(camera);
    return std::make_unique<EditorCamera>(rawImage, std::move(onFrameCaptured));
}

}  // namespace Orvane::Kelo::Core

#pragma once

#include "engine/render/WebcamTexture.h"
#include "kelo/cameras/CameraFactory.h"

namespace Orvane::Kelo::Core {

/// Hands on the pictures of the first webcam.
class EditorCamera final : public ICameraInterface {
public:
    /// Shows the webcam on `rawImage`. Throws `NullReferenceError` when there is no webcam.
    EditorCamera(Ref<RawImage> rawImage, FrameCallback onFrameCaptured);

    void Update() override;
    void Start() override;
    void Stop() override;
    int GetImageWidth() const override { return _textureSize.x; }
    int GetImageHeight() const override { return _textureSize.y; }

private:
    Asset<WebcamTexture> _webCamTexture;
    glm::ivec2 _textureSize{0};
    FrameCallback _onFrameCaptured;
};

}  // namespace Orvane::Kelo::Core

#include "kelo/cameras/EditorCamera.h"

#include "engine/ui/Image.h"

namespace Orvane::Kelo::Core {

EditorCamera::EditorCamera(Ref<RawImage> rawImage, FrameCallback onFrameCaptured)
    : _webCamTexture(WebcamTexture::OfFirstDevice()), _onFrameCaptured(std::move(onFrameCaptured)) {
    if (!_webCamTexture) throw NullReferenceError("No webcam devices found.");
    Log::Info("Webcam initialized.");

    if (rawImage) {
        rawImage->texture = _webCamTexture;
    } else {
        Log::Warning("RawImage is null!");
    }
}

void EditorCamera::Update() {
    if (!_webCamTexture->Refresh()) return;
    _textureSize = _webCamTexture->Size();
    if (_onFrameCaptured) _onFrameCaptured(*_webCamTexture);
}

void EditorCamera::Start() {
    Log::Info("Attempting to start webcam.");
    _webCamTexture->Play();
    Log::Info("Webcam started.");
}

void EditorCamera::Stop() {
    Log::Info("Attempting to stop webcam.");
    _webCamTexture->Stop();
    Log::Info("Webcam stopped.");
}

}  // namespace Orvane::Kelo::Core

#include "kelo/capture/WebcamRawOutput.h"

namespace Orvane::Kelo::Core {

void WebcamRawOutput::InitializeWebCam() {
    const Asset<WebcamTexture> webcam = WebcamTexture::OfFirstDevice();
    if (!webcam) return Log::Error("No webcam devices found.");

    _webcamTexture = webcam;
    img->texture = webcam;
    Log::Info("Webcam initialized.");
    StartCapturing();
}

void WebcamRawOutput::StartCapturing() {
    if (!_webcamTexture) return Log::Error("WebcamTexture not initialized.");
    _webcamTexture->Play();
    Log::Info("Webcam capturing started.");
}

void WebcamRawOutput::StopCapturing() {
    if (!_webcamTexture || !_webcamTexture->IsPlaying()) return;
    _webcamTexture->Stop();
    Log::Info("Webcam capturing stopped.");
}

void WebcamRawOutput::Update() {
    // Held here, since a listener may open the webcam anew.
    const Asset<WebcamTexture> webcam = _webcamTexture;
    if (webcam && webcam->Refresh()) OnFrameCaptured(*webcam);
}

}  // namespace Orvane::Kelo::Core

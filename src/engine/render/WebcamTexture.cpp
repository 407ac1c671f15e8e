/*
 * Shows a webcam's stream as a texture: Play opens the stream once, and Refresh takes a picture
 * from it when there is a new one.
 */
#include "engine/render/WebcamTexture.h"

#include "engine/platform/Platform.h"

namespace Engine {

Asset<WebcamTexture> WebcamTexture::OfFirstDevice() {
    const std::vector<std::string> names = CurrentPlatform().webcams->Names();
    return names.empty() ? nullptr : std::make_shared<WebcamTexture>(names.front());
}

WebcamTexture::WebcamTexture(std::string deviceName)
    : Texture(Bitmap({1, 1}, {0, 0, 0, 1}), MipMaps::Off), _deviceName(std::move(deviceName)) {}

void WebcamTexture::Play() {
    if (!_stream) _stream = CurrentPlatform().webcams->Open(_deviceName);
}

bool WebcamTexture::Refresh() {
    if (!_stream || !_stream->TakePicture(_incoming)) return false;
    // The picture shown until now becomes the buffer for the next one. EditPixels also raises the
    // revision, so this must not run without a new picture.
    std::swap(EditPixels(), _incoming);
    return true;
}

}  // namespace Engine

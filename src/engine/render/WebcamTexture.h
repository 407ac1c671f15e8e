#pragma once

#include "engine/platform/Webcam.h"
#include "engine/render/Texture.h"

namespace Engine {

/// What a webcam films; a black dot until its first picture.
class WebcamTexture final : public Texture {
public:
    /// The first webcam that the system lists, or null.
    static Asset<WebcamTexture> OfFirstDevice();

    explicit WebcamTexture(std::string deviceName);

    void Play();
    void Stop() { _stream.reset(); }
    bool IsPlaying() const { return _stream != nullptr; }

    /// Its user calls this once a frame. Tells whether a new picture has come.
    bool Refresh();

private:
    std::string _deviceName;
    std::unique_ptr<WebcamStream> _stream;
    Bitmap _incoming;
};

}  // namespace Engine

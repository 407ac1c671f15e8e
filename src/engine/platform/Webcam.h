#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct Bitmap;

/// A webcam that films for as long as this exists.
class WebcamStream {
public:
    virtual ~WebcamStream() = default;

    /// Gives the latest picture, if it has not been taken yet, and tells whether there was one.
    virtual bool TakePicture(Bitmap& picture) = 0;
};

class Webcams {
public:
    virtual ~Webcams() = default;

    virtual std::vector<std::string> Names() const = 0;
    /// Throws `IoError` when there is no such webcam.
    virtual std::unique_ptr<WebcamStream> Open(const std::string& name) = 0;
};

}  // namespace Engine

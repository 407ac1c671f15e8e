#pragma once

namespace Orvane::Kelo::Core {

/// Where the native engine's pictures come from. Its size is 0 until the first frame.
class ICameraInterface {
public:
    virtual ~ICameraInterface() = default;

    virtual void Update() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual int GetImageWidth() const = 0;
    virtual int GetImageHeight() const = 0;
};

}  // namespace Orvane::Kelo::Core

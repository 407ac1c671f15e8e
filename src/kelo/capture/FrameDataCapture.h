#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "ar/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "kelo/runtime/IKeloRuntime.h"

namespace Orvane::Kelo::Core {

/// A picture as the native engine takes it.
struct FrameData {
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    FrameFormat format = FrameFormat::RGBA8888;
};

/// A picture with values of the camera that took it.
struct ARFrameData {
    FrameData frame;
    std::array<float, 3> cameraValues{};
    std::pair<float, std::array<float, 16>> cameraTransform{};
};

class IFrameDataCapture {
public:
    virtual ~IFrameDataCapture() = default;

    virtual std::future<FrameData> CaptureFrameDataAsync(const Camera& camera) = 0;
};

class IARFrameDataCapture : public IFrameDataCapture {
public:
    virtual std::future<ARFrameData> CaptureARFrameDataAsync(const Camera& camera) = 0;
};

/// Draws a camera off screen, at the size that the screen had on wake, and reads it back. For the main thread.
class FrameDataCapture : public Component, public IFrameDataCapture {
public:
    class ARFrameDataCapture;

    void Describe(Fields& fields) override;

    static std::vector<std::uint8_t> GetTextureDataAsByteArray(const Texture& texture, int& width, int& height);

    FrameData CaptureFrameData(const Camera& camera);
    /// Drawing cannot leave the main thread, so the future is ready at once, with the frame or the error.
    std::future<FrameData> CaptureFrameDataAsync(const Camera& camera) override;

private:
    void Awake() override;
    void OnDestroy() override { _renderTexture.reset(); }

    std::unique_ptr<RenderTarget> _renderTexture;
    /// In pixels; the wake takes the screen's.
    int captureWidth = 640;
    int captureHeight = 480;
};

/// A placeholder: both captures end with `NotImplementedError`.
class FrameDataCapture::ARFrameDataCapture final : public Component, public IARFrameDataCapture {
public:
    std::future<FrameData> CaptureFrameDataAsync(const Camera& camera) override;
    std::future<ARFrameData> CaptureARFrameDataAsync(const Camera& camera) override;
};

}  // namespace Orvane::Kelo::Core

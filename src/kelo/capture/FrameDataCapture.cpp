#include "kelo/capture/FrameDataCapture.h"

#include "ar/helpers/Utils.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

namespace Orvane::Kelo::Core {
namespace {

/// Runs `work` here and now; the future holds its result or its error.
template <class Work>
auto Finished(Work work) {
    std::packaged_task<decltype(work())()> task(std::move(work));
    task();
    return task.get_future();
}

}  // namespace

void FrameDataCapture::Describe(Fields& fields) {
    fields("captureWidth", captureWidth);
    fields("captureHeight", captureHeight);
}

std::vector<std::uint8_t> FrameDataCapture::GetTextureDataAsByteArray(const Texture& texture, int& width, int& height) {
    width = texture.Size().x;
    height = texture.Size().y;
    const auto* const target = dynamic_cast<const RenderTarget*>(&texture);
    return target ? Global<Graphics>().ReadPixels(*target).bytes : texture.Pixels().bytes;
}

FrameData FrameDataCapture::CaptureFrameData(const Camera& camera) {
    AR::Utils::CheckObject(_renderTexture, "renderTexture");
    Global<Graphics>().Render(camera, *_renderTexture);
    FrameData frame;
    frame.bytes = GetTextureDataAsByteArray(*_renderTexture, frame.width, frame.height);
    return frame;
}

std::future<FrameData> FrameDataCapture::CaptureFrameDataAsync(const Camera& camera) {
    return Finished([&] { return CaptureFrameData(camera); });
}

void FrameDataCapture::Awake() {
    const glm::ivec2 screen = CurrentPlatform().screen->Size();
    captureWidth = screen.x;
    captureHeight = screen.y;
    _renderTexture = std::make_unique<RenderTarget>(glm::ivec2(captureWidth, captureHeight));
}

std::future<FrameData> FrameDataCapture::ARFrameDataCapture::CaptureFrameDataAsync(const Camera&) {
    throw NotImplementedError("The capture of AR frames is not implemented");
}

std::future<ARFrameData> FrameDataCapture::ARFrameDataCapture::CaptureARFrameDataAsync(const Camera& camera) {
    return Finished([&] { return ARFrameData{CaptureFrameDataAsync(camera).get()}; });
}

}  // namespace Orvane::Kelo::Core

/*
 * Passes each drawing call on to the one global frame renderer; only the requested frame is kept
 * here, while the other calls return or fill a picture of the caller's.
 */
#include "engine/render/Graphics.h"

#include "engine/render/frame/FrameRenderer.h"

namespace Engine {

void Graphics::DrawRequestedFrame() {
    if (!_request) return;
    // Emptied before drawing, so a failed request is not tried again.
    const Request request = *std::exchange(_request, std::nullopt);
    const auto draw = [&] { Global<FrameRenderer>().DrawScreen(request.size, request.edges, _frame); };
    if (!Guarded("drawing", draw)) _frame = {};
}

Bitmap Graphics::DrawNow(glm::ivec2 size, Edges edges) {
    Bitmap picture;
    Global<FrameRenderer>().DrawScreen(size, edges, picture);
    return picture;
}

void Graphics::Render(const Camera& camera, RenderTarget& target) {
    Global<FrameRenderer>().DrawCamera(camera, target);
}

Bitmap Graphics::ReadPixels(const RenderTarget& target) {
    Bitmap picture;
    Global<FrameRenderer>().Read(target, picture);
    return picture;
}

}  // namespace Engine

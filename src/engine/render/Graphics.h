#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GraphicsError.h"
#include "engine/render/Painters.h"
#include "engine/render/RendererFeature.h"

namespace Engine {

/// `Smooth` draws four times the pixels and averages them.
enum class Edges { Sharp, Smooth };

/// The way in to drawing, reached as `Global<Graphics>()`. A frame is drawn only when a host asks for it, and the
/// graphics device starts with the first. Main thread only.
class Graphics {
public:
    static constexpr std::string_view ApiName = "OpenGLES3";

    /// Raised in a drawn frame after each camera, with that camera, and last of all with null for what lies over
    /// everything.
    Event<ScreenPainter&, const Camera*> paintingScreen;

    /// Asked for their passes in this order.
    std::vector<std::shared_ptr<RendererFeature>> features;

    /// Has the next frame drawn: the whole screen, scaled to `size`.
    void RequestFrame(glm::ivec2 size, Edges edges = Edges::Sharp) { _request = {size, edges}; }
    /// The last frame that was drawn; empty before the first, and after one that failed.
    const Bitmap& Frame() const { return _frame; }
    /// Called by the runtime. An error is logged.
    void DrawRequestedFrame();

    /// Draws the screen as it stands, between two frames. This and the two below throw `GraphicsError`.
    Bitmap DrawNow(glm::ivec2 size, Edges edges = Edges::Sharp);
    /// Draws `camera` with its stack and their UI into `target`, whether it is enabled or not.
    void Render(const Camera& camera, RenderTarget& target);
    Bitmap ReadPixels(const RenderTarget& target);

private:
    struct Request {
        glm::ivec2 size;
        Edges edges;
    };

    std::optional<Request> _request;
    Bitmap _frame;
};

}  // namespace Engine

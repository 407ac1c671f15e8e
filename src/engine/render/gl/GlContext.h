#pragma once

namespace Engine {

/// An OpenGL ES 3 context that needs neither a window nor a display. All that was made in it goes with it.
class GlContext {
public:
    /// It starts as the current one. Throws `GraphicsError`.
    GlContext();
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    /// The host may have drawn with a context of its own since the last frame.
    void MakeCurrent() const;

private:
    void* _display;
    void* _context;
};

}  // namespace Engine

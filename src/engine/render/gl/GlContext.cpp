#include "engine/render/gl/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include "engine/render/GraphicsError.h"

namespace Engine {
namespace {

void Require(bool succeeded, std::string_view step) {
    if (!succeeded) throw GraphicsError(fmt::format("OpenGL ES 3 cannot {} (EGL error {:#x})", step, eglGetError()));
}

}  // namespace

GlContext::GlContext() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    Require(eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API), "start");

    constexpr EGLint Attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes);
    Require(_context != EGL_NO_CONTEXT, "make a context");
    MakeCurrent();
}

GlContext::~GlContext() {
    if (eglGetCurrentContext() == _context) eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // The display is the whole process's, so it is not terminated: that would unload the driver from under its other
    // users, and orphan what the driver keeps for good.
    eglDestroyContext(_display, _context);
}

void GlContext::MakeCurrent() const {
    if (eglGetCurrentContext() == _context) return;
    Require(eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context), "use its context");
}

}  // namespace Engine

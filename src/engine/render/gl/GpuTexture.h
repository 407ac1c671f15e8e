#pragma once

#include <cstdint>

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace Engine {

enum class Wrap { Clamp, Repeat };

/// A texture on the graphics side. Its alpha is multiplied in, so that filtering leaves no dark fringes.
class GpuTexture {
public:
    /// Uploads `source` first if it has changed.
    void Bind(const Texture& source, int unit, Wrap wrap);
    /// Makes it what is drawn into and read from.
    void BindAsTarget(const RenderTarget& source);

    void Release();

private:
    void Upload(const Texture& source);

    GLuint _texture = 0;
    GLuint _framebuffer = 0;
    GLuint _depth = 0;
    std::uint64_t _revision = 0;
};

}  // namespace Engine

/*
 * Holds a texture in OpenGL, uploads it again when the revision of its source changes, and can
 * turn it into a target with a depth buffer. Bind makes the texture current before Upload fills
 * it, and BindAsTarget goes through Bind the first time, so that there is storage to attach.
 */
#include "engine/render/gl/GpuTexture.h"

#include <fmt/format.h>

#include "engine/render/GraphicsError.h"

namespace Engine {
namespace {

std::vector<std::uint8_t> Premultiplied(const Bitmap& bitmap) {
    std::vector<std::uint8_t> bytes = bitmap.bytes;
    // A render target has no bytes, and starts clear.
    bytes.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y * Bitmap::BytesPerPixel);
    // Both bounds matter: a bitmap with fewer bytes than its size asks for is padded with zeros,
    // and one with more is cut.
    for (std::size_t i = 0; i < bitmap.bytes.size() && i < bytes.size(); i += Bitmap::BytesPerPixel) {
        const int alpha = bytes[i + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 200 at an alpha of 128 gives 25727 / 255 = 100.
        for (const int channel : {0, 1, 2}) bytes[i + channel] = (bytes[i + channel] * alpha + 127) / 255;
    }
    return bytes;
}

// Comes before the upload, since glTexImage2D would only set an error flag and leave nothing to
// draw with.
void RequireFit(glm::ivec2 size) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (size.x > largest || size.y > largest) {
        throw GraphicsError(fmt::format("A texture of {} by {} is over the limit of {}", size.x, size.y, largest));
    }
}

}  // namespace

void GpuTexture::Bind(const Texture& source, int unit, Wrap wrap) {
    if (!_texture) glGenTextures(1, &_texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (_revision != source.Revision()) Upload(source);

    const GLint mode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Set at every bind, because one texture may be clamped for one material and repeated for the
    // next.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

void GpuTexture::BindAsTarget(const RenderTarget& source) {
    const glm::ivec2 size = source.Size();
    if (!_framebuffer) {
        Bind(source, 0, Wrap::Clamp);
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);

        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw GraphicsError(fmt::format("A target of {} by {} cannot be drawn into", size.x, size.y));
    }
    // The viewport belongs to the context and not to the framebuffer, so it is set on each change
    // of target.
    glViewport(0, 0, size.x, size.y);
}

// Parts that were never made are 0, which these calls ignore.
void GpuTexture::Release() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteTextures(1, &_texture);
}

// Works on the texture bound to the active unit, so it must be called from within Bind.
void GpuTexture::Upload(const Texture& source) {
    RequireFit(source.Size());
    const Bitmap& pixels = source.Pixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.size.x, pixels.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Premultiplied(pixels).data());
    if (source.HasMipMaps()) glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two levels would double the cost of the dearest step of drawing in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, source.HasMipMaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Noted last, so an upload that throws is tried again at the next bind.
    _revision = source.Revision();
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/core/Object.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// Whether a texture gets smaller copies of itself, which keep it smooth when it is drawn small.
enum class MipMaps { Off, On };

/// A picture to draw with; its uv (0, 0) is the bottom left. Content names it by path: "Art/Star" is the PNG that the
/// build makes of content/Resources/Art/Star.svg. Its pixels are read when they are first needed.
class Texture : public Object {
public:
    explicit Texture(Bitmap pixels, MipMaps mipMaps = MipMaps::On);
    static Asset<Texture> LoadResource(std::string_view path);

    glm::ivec2 Size() const { return _unreadFile.empty() ? _pixels.size : _unreadSize; }
    bool HasMipMaps() const { return _mipMaps == MipMaps::On; }

    const Bitmap& Pixels() const;
    /// To change or replace the pixels. Ask again for each change: asking is what makes it show.
    Bitmap& EditPixels();
    /// Counts the changes.
    std::uint64_t Revision() const { return _revision; }

private:
    mutable std::string _unreadFile;
    glm::ivec2 _unreadSize{0};
    mutable Bitmap _pixels;
    MipMaps _mipMaps;
    std::uint64_t _revision = 1;
};

/// A texture that is drawn into, with a depth buffer. What is drawn stays on the graphics side, so `Pixels` has none
/// of it; see `Graphics::ReadPixels`.
class RenderTarget final : public Texture {
public:
    explicit RenderTarget(glm::ivec2 size);
};

}  // namespace Engine

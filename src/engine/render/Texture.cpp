#include "engine/render/Texture.h"

#include <utility>

#include <fmt/format.h>

namespace Engine {
namespace {

Bitmap WithoutBytes(glm::ivec2 size) {
    if (size.x < 1 || size.y < 1) throw ArgumentError(fmt::format("A target cannot be {} by {}", size.x, size.y));
    Bitmap bitmap;
    bitmap.size = size;
    return bitmap;
}

}  // namespace

Texture::Texture(Bitmap pixels, MipMaps mipMaps) : _pixels(std::move(pixels)), _mipMaps(mipMaps) {}

Asset<Texture> Texture::LoadResource(std::string_view path) {
    std::optional<std::string> png = Resources::ReadBytes(path, ".png");
    if (!png) return nullptr;

    const auto texture = std::make_shared<Texture>(Bitmap());
    try {
        texture->_packedSize = ReadPngSize(*png);
    } catch (const InvalidDataError& error) {
        throw ContentError(fmt::format("{}: {}", Resources::FileOf(path, ".png"), error.what()));
    }
    texture->_png = std::move(*png);
    return texture;
}

const Bitmap& Texture::Pixels() const {
    if (_png.empty()) return _pixels;

    // A file that turns out to be damaged is logged once, and is then clear.
    const std::string png = std::exchange(_png, {});
    if (!Guarded("a texture", [&] { _pixels = DecodePng(png); })) _pixels = Bitmap({1, 1});
    return _pixels;
}

Bitmap& Texture::EditPixels() {
    Pixels();
    ++_revision;
    return _pixels;
}

RenderTarget::RenderTarget(glm::ivec2 size) : Texture(WithoutBytes(size), MipMaps::Off) {}

}  // namespace Engine

/*
 * Holds pictures whose decoding is put off. LoadResource reads just the start of a PNG, enough for
 * its size, and the first call of Pixels decodes the file and forgets its name, after which Size
 * asks the bitmap.
 */
#include "engine/render/Texture.h"

#include <utility>

#include <fmt/format.h>

#include "engine/content/AppArchive.h"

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
    std::string file = Resources::FileOf(path, ".png");
    const std::optional<std::string> header = Global<AppArchive>().ReadStart(file, PngHeaderSize);
    if (!header) return nullptr;

    const auto texture = std::make_shared<Texture>(Bitmap());
    try {
        texture->_unreadSize = ReadPngSize(*header);
    } catch (const InvalidDataError& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
    texture->_unreadFile = std::move(file);
    return texture;
}

const Bitmap& Texture::Pixels() const {
    if (_unreadFile.empty()) return _pixels;

    // A file that turns out to be damaged is logged once, and is then clear.
    const std::string file = std::exchange(_unreadFile, {});
    if (!Guarded("a texture", [&] { _pixels = DecodePng(Global<AppArchive>().Read(file).value_or("")); }))
        _pixels = Bitmap({1, 1});
    return _pixels;
}

// Decodes first, or a later call of Pixels would overwrite the edit with the file's picture. The
// count rises when the reference is handed out, so a write through a reference kept from before
// goes uncounted.
Bitmap& Texture::EditPixels() {
    Pixels();
    ++_revision;
    return _pixels;
}

RenderTarget::RenderTarget(glm::ivec2 size) : Texture(WithoutBytes(size), MipMaps::Off) {}

}  // namespace Engine

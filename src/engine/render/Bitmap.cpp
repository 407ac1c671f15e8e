/*
 * Converts between PNG or GIF files and `Bitmap`, leaving the coding to stb. stb works with the
 * top row first and `Bitmap` with the bottom row first, so pixels pass through `Flipped` in both
 * directions. What stb decodes is held by a `Decoded`, which frees it even if a later step throws.
 */
#include "engine/render/Bitmap.h"

#include <cstring>
#include <memory>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

template <class T>
using Decoded = std::unique_ptr<T[], decltype([](T* memory) { stbi_image_free(memory); })>;

const stbi_uc* BytesOf(std::string_view file) {
    return reinterpret_cast<const stbi_uc*>(file.data());
}

[[noreturn]] void FailToDecode(std::string_view kind) {
    const char* const reason = stbi_failure_reason();
    throw InvalidDataError(fmt::format("this is not a {} picture ({})", kind, reason ? reason : "it is empty"));
}

/// Files have their top row first.
Bitmap Flipped(const std::uint8_t* rows, glm::ivec2 size) {
    Bitmap bitmap(size);
    const std::size_t stride = size.x * Bitmap::BytesPerPixel;
    // In a picture 3 high, row 0 goes to row 2. Flipping twice restores the order, so `EncodePng`
    // can use this as well.
    for (int y = 0; y < size.y; ++y) std::memcpy(bitmap.Pixel(0, size.y - 1 - y), rows + y * stride, stride);
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 pixels, Color fill) : size(pixels) {
    if (size.x < 1 || size.y < 1) throw ArgumentError(fmt::format("A picture cannot be {} by {}", size.x, size.y));
    // The offset of the row past the last is the size in bytes: 4 by 3 pixels give 3 * 4 * 4 = 48.
    bytes.resize(Offset(0, size.y));

    // Rounding keeps 0.25 at 64, since 63.75 would otherwise be cut to 63.
    const glm::u8vec4 pixel = glm::round(glm::clamp(fill.ToVec4(), 0.0f, 1.0f) * 255.0f);
    // `resize` has already filled the bytes with zeros.
    if (pixel == glm::u8vec4(0)) return;
    for (std::size_t i = 0; i < bytes.size(); i += BytesPerPixel) std::memcpy(&bytes[i], &pixel, BytesPerPixel);
}

Color Bitmap::ColorAt(int x, int y) const {
    const std::uint8_t* const pixel = Pixel(x, y);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

glm::ivec2 ReadPngSize(std::string_view png) {
    // The signature and the start of the first chunk, which holds the width and the height with the high byte first.
    constexpr std::string_view Start("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const auto numberAt = [bytes = BytesOf(png)](std::size_t at) {
        // The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640. A first byte of 128 or more gives a
        // negative number, which is refused below as zero is.
        return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
    };
    // The length is checked before any number is read: the width is at 16, the height at 20, and
    // both end at 24.
    const bool hasHeader = png.starts_with(Start) && png.size() >= PngHeaderSize;
    const glm::ivec2 size = hasHeader ? glm::ivec2(numberAt(Start.size()), numberAt(Start.size() + 4)) : glm::ivec2(0);
    if (size.x < 1 || size.y < 1) throw InvalidDataError("this is not a PNG picture");
    return size;
}

Bitmap DecodePng(std::string_view png) {
    glm::ivec2 size;
    // Asking for four channels makes stb add an opaque alpha where the file has none.
    const Decoded<stbi_uc> rows(
        stbi_load_from_memory(BytesOf(png), std::ssize(png), &size.x, &size.y, nullptr, Bitmap::BytesPerPixel));
    if (!rows) FailToDecode("PNG");
    return Flipped(rows.get(), size);
}

std::vector<GifFrame> DecodeGif(std::string_view gif) {
    glm::ivec2 size;
    int count = 0, channels = 0;
    int* delays = nullptr;
    const Decoded<stbi_uc> rows(stbi_load_gif_from_memory(BytesOf(gif), std::ssize(gif), &delays, &size.x, &size.y,
                                                          &count, &channels, Bitmap::BytesPerPixel));
    if (!rows) FailToDecode("GIF");
    const Decoded<int> milliseconds(delays);

    std::vector<GifFrame> frames;
    for (int i = 0; i < count; ++i) {
        // The frames lie one after another, so in a 10 by 10 picture frame 2 starts at 2 * 10 * 10
        // * 4 = 800. The cast comes first so that the product is not computed as an `int`.
        const std::size_t offset = static_cast<std::size_t>(i) * size.x * size.y * Bitmap::BytesPerPixel;
        frames.push_back({Flipped(&rows[offset], size), milliseconds[i] / 1000.0f});
    }
    return frames;
}

std::string EncodePng(const Bitmap& bitmap) {
    const Bitmap topFirst = Flipped(bitmap.bytes.data(), bitmap.size);
    // stb passes the `&png` given below back as `text`.
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    std::string png;
    // The last 0 tells stb that the rows are packed without gaps.
    if (!stbi_write_png_to_func(append, &png, bitmap.size.x, bitmap.size.y, Bitmap::BytesPerPixel,
                                topFirst.bytes.data(), 0)) {
        throw IoError("There is not enough memory to write a PNG");
    }
    return png;
}

}  // namespace Engine

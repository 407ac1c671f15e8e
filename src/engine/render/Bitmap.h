#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A picture in memory: red, green, blue and alpha, a byte each and the alpha not multiplied in. Rows run from the
/// bottom up, as positions on the screen do.
struct Bitmap {
    static constexpr int BytesPerPixel = 4;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 pixels, Color fill = {0, 0, 0, 0});

    std::uint8_t* Pixel(int x, int y) { return &bytes[Offset(x, y)]; }
    const std::uint8_t* Pixel(int x, int y) const { return &bytes[Offset(x, y)]; }
    Color ColorAt(int x, int y) const;

    glm::ivec2 size{0};
    std::vector<std::uint8_t> bytes;

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * size.x + x) * BytesPerPixel; }
};

struct GifFrame {
    Bitmap picture;
    float seconds = 0;
};

/// As much of a file as `ReadPngSize` needs.
constexpr std::size_t PngHeaderSize = 24;

// Each of the three readers throws `InvalidDataError` for what is not a picture of its kind.
glm::ivec2 ReadPngSize(std::string_view png);
Bitmap DecodePng(std::string_view png);
std::vector<GifFrame> DecodeGif(std::string_view gif);

std::string EncodePng(const Bitmap& bitmap);

}  // namespace Engine

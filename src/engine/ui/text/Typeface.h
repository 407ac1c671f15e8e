#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

/// A glyph as each pixel's distance from its edge: 128 on the edge, 255 `Typeface::Spread` pixels inside it and 0 as
/// far outside. Rows run from the bottom up.
struct DistanceField {
    /// Its bottom left, from the pen.
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
    std::vector<std::uint8_t> values;
};

/// One font file, read by FreeType.
class Typeface {
public:
    /// The font size and the reach of the distance fields, in pixels.
    static constexpr int PixelSize = 64;
    static constexpr int Spread = 12;

    /// `path` is below Resources, without ".ttf". Throws `ContentError` when it is missing or is no font.
    explicit Typeface(std::string_view path);

    /// In font sizes.
    float Advance(char32_t character);
    /// Empty for a blank.
    DistanceField Render(char32_t character);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };

    bool Load(char32_t character);

    std::string _file;
    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    /// The library owns it.
    FT_FaceRec_* _face = nullptr;
};

}  // namespace Engine

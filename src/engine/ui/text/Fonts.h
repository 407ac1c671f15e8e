#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/ui/Rect.h"

namespace Engine {

class Material;
class Typeface;

/// One character of one weight. Its unit is the font size.
struct Glyph {
    struct Picture {
        /// From the pen on the baseline.
        Rect quad;
        Rect uv;
    };

    char32_t character;
    bool bold;
    float advance;
    /// Made when it is first drawn.
    mutable std::optional<Picture> picture;
};

/// Quicksand in its two weights. Each glyph is kept once, as its distance from its own edge, which draws crisply at
/// any size and gives outlines for nothing. Reached as `Global<Fonts>()`.
class Fonts {
public:
    static constexpr float LineHeight = 1.25f;
    /// From the top of a line; it puts capitals and digits in the middle.
    static constexpr float Baseline = 0.975f;

    Fonts();
    ~Fonts();

    /// Good for as long as the runtime. A character that the font lacks is an empty box.
    const Glyph& Find(char32_t character, bool bold);
    const Glyph::Picture& PictureOf(const Glyph& glyph);

    /// What draws the pictures, each glyph made `swell` thicker on all sides. Good until the next call.
    const Material& Ink(float swell);

private:
    Typeface& FaceOf(bool bold);
    Material& AtlasMaterial();
    /// A free place in the atlas. One that is full is emptied, and fills again with what is drawn.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::array<std::unique_ptr<Typeface>, 2> _faces;
    std::map<std::pair<char32_t, bool>, Glyph> _glyphs;

    std::unique_ptr<Material> _material;
    /// The atlas fills in shelves, from the bottom left.
    glm::ivec2 _nextFree{0};
    int _shelfTop = 0;
};

}  // namespace Engine

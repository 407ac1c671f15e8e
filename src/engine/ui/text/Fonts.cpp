/*
 * Looks up glyphs and puts their distance fields into one shared atlas on demand. Find records a
 * character's advance; PictureOf renders it later, when it is needed, into a place from Reserve.
 * Ink sets the edge on the one shared material, so a second call changes what the first returned.
 */
#include "engine/ui/text/Fonts.h"

#include "engine/render/Material.h"
#include "engine/ui/text/Typeface.h"

namespace Engine {
namespace {

constexpr int AtlasSize = 1024;
/// The change of a distance field's value, from 0 to 1, over one font size.
constexpr float Slope = Typeface::PixelSize / (2.0f * Typeface::Spread);
/// An edge nearer to 0 would show the corners of the glyph's picture.
constexpr float OutermostEdge = 0.06f;

// onePixel is how much the field changes across a screen pixel, so coverage goes from 0 to 1
// within about one pixel around the edge. The cap of 2 * _edge keeps a field of 0 at (0 - _edge) /
// (2 * _edge) + 0.5 = 0, however small the text.
constexpr char InkShader[] = R"(
uniform float _edge;
uniform float _slopePerUv;

vec4 Shade() {
    float onePixel = min(length(dFdx(Uv)) * _slopePerUv, 2.0 * _edge);
    float coverage = clamp((Sample(_BaseMap, Uv).a - _edge) / onePixel + 0.5, 0.0, 1.0);
    return vec4(Tint.rgb, Tint.a * coverage);
}
)";

}  // namespace

// Defined here because destroying the unique_ptr members needs the full Material and Typeface.
Fonts::Fonts() = default;
Fonts::~Fonts() = default;

const Glyph& Fonts::Find(char32_t character, bool bold) {
    const std::pair key(character, bold);
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
    // A map's entries do not move when others are added, so references given out stay good.
    return _glyphs[key] = {character, bold, FaceOf(bold).Advance(character)};
}

const Glyph::Picture& Fonts::PictureOf(const Glyph& glyph) {
    if (glyph.picture) return *glyph.picture;

    DistanceField field = FaceOf(glyph.bold).Render(glyph.character);
    if (std::max(field.size.x, field.size.y) > AtlasSize) field = {};
    // Must come before the picture is set, since it may reset the pictures of all glyphs.
    const glm::ivec2 place = Reserve(field.size);
    Bitmap& atlas = AtlasMaterial().texture->EditPixels();
    auto value = field.values.begin();
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) atlas.Pixel(place.x + x, place.y + y)[3] = *value++;
    }

    const auto scaled = [&](Vec2 corner, float unit) { return Rect::At(corner / unit, Vec2(field.size) / unit); };
    glyph.picture = {scaled(field.corner, Typeface::PixelSize), scaled(place, AtlasSize)};
    return *glyph.picture;
}

const Material& Fonts::Ink(float swell) {
    AtlasMaterial().SetFloat("_edge", std::max(0.5f - swell * Slope, OutermostEdge));
    return *_material;
}

Typeface& Fonts::FaceOf(bool bold) {
    std::unique_ptr<Typeface>& face = _faces[bold];
    if (!face) face = std::make_unique<Typeface>(bold ? "Fonts/Quicksand-Bold" : "Fonts/Quicksand-Medium");
    return *face;
}

Material& Fonts::AtlasMaterial() {
    if (!_material) {
        _material = std::make_unique<Material>(std::make_shared<Shader>("Text", InkShader));
        _material->texture = std::make_shared<Texture>(Bitmap(glm::ivec2(AtlasSize), {1, 1, 1, 0}), MipMaps::Off);
        _material->SetFloat("_slopePerUv", Slope * AtlasSize / Typeface::PixelSize);
    }
    return *_material;
}

glm::ivec2 Fonts::Reserve(glm::ivec2 size) {
    if (_nextFree.x + size.x > AtlasSize) _nextFree = {0, _shelfTop};
    if (_nextFree.y + size.y > AtlasSize) {
        // The places in the atlas are void, but the glyphs themselves stay, as letters hold
        // pointers to them.
        for (auto& [key, glyph] : _glyphs) glyph.picture.reset();
        AtlasMaterial().texture->EditPixels() = Bitmap(glm::ivec2(AtlasSize), {1, 1, 1, 0});
        _nextFree = {0, 0};
        _shelfTop = 0;
    }
    _shelfTop = std::max(_shelfTop, _nextFree.y + size.y);
    return std::exchange(_nextFree, _nextFree + glm::ivec2(size.x, 0));
}

}  // namespace Engine

/*
 * Paints the plaza as a camera's background. The first Paint builds the model and moves its
 * geometry into Drawables, which also holds the water's shader, the paving's texture and the
 * materials; later calls reuse them. The draws then go from the pieces through water and paving to
 * the sky, in step with the orders of their materials.
 */
#include "sim/plaza/Scenery.h"

#include <cstdlib>
#include <deque>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painters.h"
#include "sim/plaza/model/Builder.h"

namespace Sim::Plaza {
namespace {

using namespace Engine;

// On water, Builder sets Uv.x to the distance from the axis less the height, so the crests run
// outwards and down as Time grows.
constexpr char WaterShader[] = R"(
vec4 Shade() {
    float wobble = sin(WorldPosition.x * 7.0 + Time) + sin(WorldPosition.z * 6.0 - Time * 1.3);
    float crest = smoothstep(0.4, 1.0, sin(Uv.x * 22.0 - Time * 6.0 + wobble));
    return mix(Tint, vec4(1.0), 0.45 * crest);
})";

/// The paving's pattern is a square of stones that repeats.
constexpr int Stones = 16, StonePixels = 32;
constexpr float StoneSize = 0.2f;

/// A lattice of warm diagonals, with a cool diamond in each field.
Color StoneColor(int column, int row) {
    // Steps from the middle stone, 0 to 16. At 8 lies the warm diagonal, while 0, 1, 15 and 16 are
    // in a cool diamond. The one at the corners joins up when the pattern repeats.
    const int ring = std::abs(column - Stones / 2) + std::abs(row - Stones / 2);
    const int fromField = std::min(ring, Stones - ring);
    const Color kind = ring == Stones / 2 ? Rgb(0xe2b395) : fromField <= 1 ? Rgb(0xbccbc9) : Rgb(0xeadcc3);
    return Mix(kind, Rgb(0xbfa78c), 0.22f * Scatter(column + Stones * row));
}

void LayStone(Bitmap& pattern, int column, int row) {
    const Color color = StoneColor(column, row);
    Bitmap stone({StonePixels, StonePixels}, Mix(color, Rgb(0x8f7f6c), 0.38f));
    const Bitmap face({StonePixels, 1}, color);
    for (int y = 1; y < StonePixels - 1; ++y) {
        // The outermost pixel stays mortar. The two rows next to it, at top and bottom, are drawn
        // in by 3 pixels, which rounds the stone's corners.
        const int inset = y < 3 || y >= StonePixels - 3 ? 3 : 1;
        std::copy_n(face.Pixel(0, 0), (StonePixels - 2 * inset) * Bitmap::BytesPerPixel, stone.Pixel(inset, y));
    }
    for (int y = 0; y < StonePixels; ++y) {
        std::copy_n(stone.Pixel(0, y), StonePixels * Bitmap::BytesPerPixel,
                    pattern.Pixel(column * StonePixels, row * StonePixels + y));
    }
}

Asset<Texture> PavingPattern() {
    Bitmap pattern(glm::ivec2(Stones * StonePixels));
    for (int row = 0; row < Stones; ++row) {
        for (int column = 0; column < Stones; ++column) LayStone(pattern, column, row);
    }
    return std::make_shared<Texture>(std::move(pattern));
}

/// The model's colours have their light in them. What covers most comes last, when most of it is already hidden.
Material Unlit(int order) {
    Material material;
    material.lit = false;
    material.order = order;
    return material;
}

}  // namespace

struct Scenery::Drawables {
    explicit Drawables(Model model)
        : water(std::move(model.water)), paving(std::move(model.paving)), sky(std::move(model.sky)) {
        for (Geometry& piece : model.pieces) pieces.emplace_back(std::move(piece));
        ripples.shader = std::make_shared<Shader>("PlazaWater", WaterShader);
        stones.texture = PavingPattern();
        // Paving has its Uvs in metres and the pattern spans 16 * 0.2 = 3.2 m, hence the scale of
        // 1 / 3.2.
        stones.tiling = Vec2(1 / (Stones * StoneSize));
    }

    std::deque<Mesh> pieces;
    Mesh water, paving, sky;
    Material paint = Unlit(0), ripples = Unlit(1), stones = Unlit(2), air = Unlit(3);
};

// Defined here, where Drawables is complete, because the unique_ptr has to be able to delete it.
Scenery::Scenery() = default;
Scenery::~Scenery() = default;

void Scenery::Paint(BackgroundPainter& painter) {
    if (!_drawables) _drawables = std::make_unique<Drawables>(BuildModel());
    const Drawables& plaza = *_drawables;
    for (const Mesh& piece : plaza.pieces) painter.Draw(piece, plaza.paint);
    painter.Draw(plaza.water, plaza.ripples);
    painter.Draw(plaza.paving, plaza.stones);
    painter.Draw(plaza.sky, plaza.air);
}

}  // namespace Sim::Plaza

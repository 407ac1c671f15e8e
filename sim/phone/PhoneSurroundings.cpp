/*
 * Simulates what AR finds around the phone: floor tiles, anchors and a mask of a person. Tiles and
 * anchors are stored in plaza coordinates and converted through `_origin` when asked for, so they
 * stay put on the plaza when the origin moves.
 */
#include "sim/phone/PhoneSurroundings.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Sim {
namespace {

using namespace Engine;

constexpr glm::ivec2 StencilSize{108, 240};
/// How many tiles the phone sees in each direction.
constexpr int TileRange = 2;

Bitmap DrawStencil(const std::optional<ScreenRect>& person) {
    Bitmap mask(StencilSize, {0, 0, 0, 1});
    if (!person) return mask;
    // A corner at (0.25, 0.5) becomes pixel (27, 120). Clamping keeps a person partly out of view
    // inside the bitmap.
    const auto toPixel = [](Vec2 viewport) { return glm::ivec2(glm::clamp(viewport, 0.0f, 1.0f) * Vec2(StencilSize)); };
    const glm::ivec2 from = toPixel(person->min), to = toPixel(person->max);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) std::fill_n(mask.Pixel(x, y), Bitmap::BytesPerPixel, 0xff);
    }
    return mask;
}

Geometry TileGeometry() {
    constexpr float Half = PhoneSurroundings::TileSize / 2;
    return {.vertices = {{{-Half, 0, -Half}}, {{-Half, 0, Half}}, {{Half, 0, Half}}, {{Half, 0, -Half}}},
            .indices = {0, 1, 2, 0, 2, 3}};
}

}  // namespace

void PhoneSurroundings::ShowPerson(std::optional<ScreenRect> viewport) {
    _person = viewport;
    // Before the first request there is no texture; `HumanStencil` then draws the person kept
    // here.
    if (_stencil) _stencil->EditPixels() = DrawStencil(_person);
}

void PhoneSurroundings::Forget() {
    _tileCentres.clear();
    _patches.clear();
    _anchors.clear();
}

std::shared_ptr<Texture> PhoneSurroundings::HumanStencil() {
    if (_modes.humanStencil == OcclusionQuality::Disabled) return nullptr;
    if (!_stencil) _stencil = std::make_shared<Texture>(DrawStencil(_person), MipMaps::Off);
    return _stencil;
}

std::span<const ARMeshPatch> PhoneSurroundings::ReconstructMeshes() {
    // Rounds to the nearest tile and drops the height. At 1.4 tiles along x the centre is tile 1,
    // and tiles -1 to 3 are discovered.
    const Vec3 underfoot = glm::round(_body.position / TileSize) * Vec3(1, 0, 1);
    for (int z = -TileRange; z <= TileRange; ++z) {
        for (int x = -TileRange; x <= TileRange; ++x) Discover((underfoot + Vec3(x, 0, z)) * TileSize);
    }
    // `_tileCentres` and `_patches` share their index, so they must grow and be cleared together.
    for (std::size_t i = 0; i < _patches.size(); ++i) _patches[i].pose = _origin.Inverse() * Pose{_tileCentres[i]};
    return _patches;
}

void PhoneSurroundings::Discover(const Vec3& tileCentre) {
    // Exact comparison works because a tile's centre is computed from the same whole numbers each
    // time.
    if (std::ranges::find(_tileCentres, tileCentre) != _tileCentres.end()) return;
    if (!_tileMesh) _tileMesh = std::make_shared<Mesh>(TileGeometry());
    _tileCentres.push_back(tileCentre);
    _patches.push_back({++_lastId, _tileMesh});
}

int PhoneSurroundings::AddAnchor(const Pose& pose) {
    // Anchors and patches draw on one counter, which `Forget` does not reset, so old ids are not
    // given out again.
    _anchors[++_lastId] = _origin * pose;
    return _lastId;
}

std::optional<Pose> PhoneSurroundings::AnchorPose(int id) const {
    const auto anchor = _anchors.find(id);
    // An anchor added at x = 5 is reported at 4 once an unrotated origin has moved by 1 along x.
    return anchor == _anchors.end() ? std::nullopt : std::optional(_origin.Inverse() * anchor->second);
}

}  // namespace Sim

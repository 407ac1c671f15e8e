/*
 * Assembles the whole plaza into one `Model`. `BuildModel` wraps a new model in a `Builder` and
 * hands copies of it, each moved to its own spot, to the functions that add the shapes, so the
 * model is the state they all share. The landmarks are placed relative to the first two locations,
 * the furniture and trees by fixed spots in plaza space, and the houses and paving around
 * `Middle`. Seeds are plain loop counters, so nothing varies between runs.
 */
#include "sim/plaza/model/Model.h"

#include <cmath>

#include "sim/plaza/Locations.h"
#include "sim/plaza/model/Things.h"

namespace Sim::Plaza {
namespace {

/// The house fronts stand this far from the middle of the square.
constexpr float HalfWidth = 16;
constexpr Vec3 Middle{0, 0, -2.5f};

Vec3 OnGround(const Vec2& spot) {
    return {spot.x, 0, spot.y};
}

Builder At(const Builder& plaza, const Location& location) {
    return plaza.At(location.position, location.yaw);
}

// `Reach` is 16 + 8 = 24, so x and z each run from -24 to 20 in steps of 4. That makes 12 by 12
// slabs, and the paving goes on beyond the house fronts.
void Pave(const Builder& square) {
    // In slabs, of which a scan takes those nearby.
    constexpr float Slab = 4, Reach = HalfWidth + 2 * Slab;
    for (float x = -Reach; x < Reach; x += Slab) {
        for (float z = -Reach; z < Reach; z += Slab) {
            square.At({x, 0, z}, 0, -90).As(Surface::Paving).Panel({Slab / 2, 0, 0}, Vec2(Slab), Color());
        }
    }
}

void LineWithHouses(const Builder& square) {
    constexpr int HousesInRow = 8, HousesInPiece = 2;
    constexpr float Width = 2 * HalfWidth / HousesInRow;
    for (int seed = 0; seed < 4 * HousesInRow; ++seed) {
        if (seed % HousesInPiece == 0) square.NewPiece();
        // The integer division picks the side of the square and the remainder the place in the
        // row. House 10 is in row 1, turned by 90 degrees, at (2 + 0.5) * 4 - 16 = -6 along it.
        const Builder row = square.At({}, 90.0f * (seed / HousesInRow));
        House(row.At({(seed % HousesInRow + 0.5f) * Width - HalfWidth, 0, HalfWidth}), Width, seed);
    }
}

void PlantTrees(const Builder& plaza) {
    constexpr Vec2 Spots[] = {{-3.6f, 6},   {3.9f, 6.8f},  {-9, 8},         {9.5f, 7},      {-9.5f, 1},
                              {10, -0.5f},  {12, -5.6f},   {11.5f, -10.4f}, {8.5f, -14.5f}, {2.5f, -15},
                              {-4, -14.5f}, {-10.5f, -13}, {-11, -5.5f}};
    int seed = 0;
    // The seed is the place in the list, so a spot inserted midway gives all later trees another
    // seed.
    for (const Vec2& spot : Spots) Tree(plaza.NewPiece().At(OnGround(spot)), seed++);
}

/// A lamp at each spot, and bunting from each to the next.
void StringLamps(const Builder& plaza, const std::vector<Vec2>& spots) {
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Builder foot = plaza.NewPiece().At(OnGround(spots[i]));
        Lamp(foot);
        if (i + 1 == spots.size()) break;
        const Vec2 way = spots[i + 1] - spots[i];
        // Bunting runs along x, so its yaw must turn x towards the next lamp. `way.y` is a
        // distance along z, and a positive yaw turns x towards -z, hence the minus.
        Bunting(foot.At({0, LampHeight - 0.05f, 0}, glm::degrees(std::atan2(-way.y, way.x))), glm::length(way));
    }
}

void SetBenches(const Builder& plaza) {
    constexpr struct {
        Vec2 spot;
        float yaw;
    } Benches[] = {{{-3.8f, 2.4f}, -70}, {{3.8f, 2.4f}, 70},   {{-7.5f, -3}, -90}, {{-7.5f, -9}, -90},
                   {{-1, -13.5f}, 180},  {{13.5f, -7.8f}, 90}, {{7, -2}, 60}};
    for (const auto& [spot, yaw] : Benches) Bench(plaza.NewPiece().At(OnGround(spot), yaw));
}

}  // namespace

Model BuildModel() {
    Model model;
    const Builder plaza(model);
    const Builder beforeFountain = At(plaza, Locations[0]), beforeGate = At(plaza, Locations[1]);

    // Moved back by its radius, the fountain has its near edge, not its centre, at
    // `LandmarkDistance`.
    Fountain(beforeFountain.NewPiece().At({0, 0, LandmarkDistance + FountainRadius}));
    Planter(beforeFountain.NewPiece().At(HidingPlace));
    Gate(beforeGate.NewPiece().At({0, 0, LandmarkDistance + GateDepth / 2}));
    PosterColumn(beforeGate.NewPiece().At(HidingPlace));

    SetBenches(plaza);
    StringLamps(plaza, {{5.5f, -12.5f},
                        {-2.8f, -12.8f},
                        {-7.5f, -11},
                        {-7.5f, -6},
                        {-6.5f, 0},
                        {-2.9f, 4.6f},
                        {2.9f, 4.6f},
                        {7.5f, 0}});
    PlantTrees(plaza);
    LineWithHouses(plaza.At(Middle));
    Pave(plaza.At(Middle));
    Sky(plaza);
    return model;
}

}  // namespace Sim::Plaza

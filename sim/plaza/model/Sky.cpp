#include "sim/plaza/model/Things.h"

namespace Sim::Plaza {
namespace {

constexpr float DomeRadius = 400, CloudDistance = 250;

/// Puffs on a flat base, about 4 wide. They overlap in one plane, unseen because a point has one colour in all of them.
void Cloud(const Builder& at, int seed) {
    const auto paint = [](const Vec3& point) { return Mix(Rgb(0xdcebfb), Rgb(0xffffff), point.y / 1.2f); };
    const auto puff = [&](float x, float lift, float radius) { at.Fan({x, radius + lift, 0}, radius, 360, paint); };
    puff(-1.5f, 0, 0.3f);
    puff(-1.0f, 0, 0.45f + 0.1f * Scatter(seed));
    puff(-0.25f + 0.3f * Scatter(seed + 1), 0.05f, 0.68f);
    puff(0.75f, 0, 0.42f + 0.15f * Scatter(seed + 2));
    puff(1.35f, 0, 0.32f);
    at.Polygon({{-1.5f, 0, 0}, {-1.5f, 0.45f, 0}, {1.35f, 0.45f, 0}, {1.35f, 0, 0}}, paint);
}

}  // namespace

void Sky(const Builder& at) {
    const Builder sky = at.As(Surface::Sky);
    // From the top down, so that it is seen from within.
    std::vector<Vec2> profile{{0, DomeRadius}};
    for (const float elevation : {60, 40, 25, 12, 0}) profile.push_back(OnCircle(elevation) * DomeRadius);
    profile.emplace_back(0, -DomeRadius);
    sky.Lathe(profile, 16,
              [](const Vec3& point) { return Mix(Rgb(0xd9f1ff), Rgb(0x4aa3f0), 1.15f * point.y / DomeRadius); });

    constexpr int Clouds = 30;
    for (int i = 0; i < Clouds; ++i) {
        const float elevation = 22 + 42.0f * i * i / (Clouds * Clouds);
        const float size = 11 + 7 * Scatter(i);
        Cloud(sky.At({}, 137.5f * i - 7, elevation).At({0, 0, CloudDistance + 2 * i}).Scaled({size, 0.8f * size, 1}),
              3 * i);
    }
}

}  // namespace Sim::Plaza

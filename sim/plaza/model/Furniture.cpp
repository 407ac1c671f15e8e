/*
 * Builds the plaza's greenery and street furniture from Builder's shapes, each placed relative to
 * the builder it is given. Parts that should neither cast a shadow nor be scanned are added as
 * Trim. Variety comes from Scatter and from remainders of seeds and counters, so the same
 * arguments give the same thing again.
 */
#include "sim/plaza/model/Things.h"

namespace Sim::Plaza {
namespace {

constexpr Color Timber = Rgb(0xcf9256), Bark = Rgb(0x8d6748), Blossom = Rgb(0xffb9cf), YoungLeaves = Rgb(0x93cf63);

void Flower(const Builder& at, const Vec3& position, int seed) {
    at.As(Surface::Trim).Ball(position, 0.05f, 5, Festive[seed % std::size(Festive)]);
}

}  // namespace

void Tree(const Builder& at, int seed) {
    // The offset of 50 draws the size separately from the turn. The scale runs from 0.9 up to
    // 1.15.
    const Builder tree = at.At({}, 360 * Scatter(seed)).Scaled(Vec3(0.9f + 0.25f * Scatter(seed + 50)));
    tree.As(Surface::Trim).Lathe({{0.75f, 0}, {0.75f, 0.14f}, {0.62f, 0.14f}}, 8, Sandstone);
    tree.As(Surface::Trim).Lathe({{0.62f, 0.14f}, {0, 0.18f}}, 8, YoungLeaves);
    tree.Lathe({{0.24f, 0}, {0.15f, 0.5f}, {0.12f, 2.6f}}, 6, Bark);

    const bool isInBloom = seed % 3 == 0;
    const Color dark = isInBloom ? Blossom : Foliage, light = isInBloom ? Rgb(0xffdbe6) : YoungLeaves;
    tree.Ball({0, 3.6f, 0}, 1.15f, 9, Mix(dark, light, 0.7f));
    for (int i = 0; i < 4; ++i) {
        // Four numbers for each seed, so no two trees with different seeds share one. The same lot
        // sets height and colour, which makes the higher balls lighter.
        const float lot = Scatter(4 * seed + i);
        tree.At({}, 90.0f * i).Ball({0.8f, 2.7f + 0.5f * lot, 0}, 0.8f, 7, Mix(dark, light, 0.5f * lot));
    }
}

void Hedge(const Builder& at, float length) {
    at.Box({}, {length, 0.35f, 0.8f}, Sandstone);
    // Prism draws the outline out along z, which the yaw of 90 turns to x, the hedge's length.
    at.At({}, 90).Prism({{-0.34f, 0.35f}, {-0.34f, 1.1f}, {-0.2f, 1.25f}, {0.2f, 1.25f}, {0.34f, 1.1f}, {0.34f, 0.35f}},
                        -length / 2, length / 2, Foliage);
    for (int i = 0; i < 12; ++i) {
        // Two flowers in three are on the front, the others on the back.
        Flower(at, {length * (i / 13.0f - 0.42f), 0.5f + 0.55f * Scatter(i), i % 3 ? -0.34f : 0.34f}, i % 2 * 2 + 1);
    }
}

void Bench(const Builder& at) {
    for (const float x : {-0.65f, 0.65f}) {
        at.Box({x, 0, -0.17f}, {0.06f, 0.42f, 0.06f}, Ironwork);
        // The rear posts are as tall as the top of the upper slat, 0.75 + 0.13 = 0.88 m, and carry
        // the backrest.
        at.Box({x, 0, 0.25f}, {0.06f, 0.88f, 0.06f}, Ironwork);
    }
    at.Box({0, 0.42f, 0}, {1.6f, 0.06f, 0.46f}, Timber);
    for (const float y : {0.57f, 0.75f}) at.Box({0, y, 0.2f}, {1.6f, 0.13f, 0.04f}, Timber);
}

void Lamp(const Builder& at) {
    constexpr float H = LampHeight;
    at.Lathe({{0.15f, 0}, {0.13f, 0.25f}, {0.08f, 0.32f}, {0.07f, 0.9f}, {0.04f, 1}, {0.035f, H}, {0.12f, H + 0.08f}},
             6, Ironwork);
    at.Lathe({{0.11f, H + 0.08f}, {0.19f, H + 0.45f}}, 6, Rgb(0xfff3c2));
    at.Lathe({{0.19f, H + 0.45f}, {0.25f, H + 0.45f}, {0.05f, H + 0.62f}, {0, H + 0.78f}}, 6, Ironwork);
}

void Planter(const Builder& at) {
    at.Box({}, {0.62f, 0.85f, 0.62f}, Terracotta);
    at.As(Surface::Trim).Box({}, {0.68f, 0.1f, 0.68f}, Sandstone);
    at.Box({0, 0.85f, 0}, {0.7f, 0.1f, 0.7f}, Sandstone);
    at.Lathe({{0.27f, 0.95f}, {0.36f, 1.12f}, {0.35f, 1.35f}, {0.22f, 1.56f}, {0, 1.64f}}, 9, Foliage);
    // The scale shrinks the offsets too, so the flowers sit 0.336 m from the axis and 1.085 to 1.4
    // m up, at the foliage's surface. Turns of 137.5 degrees keep them from lining up.
    for (int i = 0; i < 14; ++i)
        Flower(at.At({}, 137.5f * i).Scaled(Vec3(0.7f)), {0.48f, 1.55f + 0.45f * Scatter(i), 0}, i % 2 * 2 + 1);
}

void PosterColumn(const Builder& at) {
    constexpr int Sides = 8;
    at.Lathe({{0.38f, 0}, {0.38f, 0.2f}, {0.35f, 0.24f}}, Sides, Ironwork);
    at.Lathe({{0.35f, 0.24f}, {0.35f, 1.45f}}, Sides, Whitewash);
    at.Lathe({{0.35f, 1.45f}, {0.41f, 1.48f}, {0.4f, 1.53f}, {0.2f, 1.68f}, {0, 1.74f}}, Sides, Rgb(0x4f9a94));
    at.Ball({0, 1.77f, 0}, 0.05f, 6, Brass);
    for (int i = 0; i < Sides; ++i) {
        // Turns first and then steps out, which gives each of the eight flats a poster. A flat is
        // 0.35 * cos(22.5 degrees) = 0.323 m from the axis, so 0.327 is just clear of it.
        const Builder poster = at.At({}, 360.0f * i / Sides).At({0, 0.4f + 0.35f * (i % 2), -0.327f}).As(Surface::Trim);
        poster.Panel({}, {0.23f, 0.55f}, Festive[i % std::size(Festive)]);
        poster.Fan({0, 0.38f, -0.003f}, 0.075f, 360, Whitewash);
        for (const float y : {0.1f, 0.18f}) poster.Panel({0, y, -0.003f}, {0.16f, 0.03f}, Whitewash);
    }
}

void Bunting(const Builder& at, float length) {
    // Rounded down, so flags are spaced at 0.36 m or a little more. A shorter length has no flags,
    // and Cord draws nothing from the single point that is left.
    const int flags = static_cast<int>(length / 0.36f);
    const auto hanging = [&](float flag) {
        const float share = flag / flags;
        // A parabola with both ends at height 0. In the middle it sags by 0.075 of the length,
        // which is 0.3 m for 4 m.
        return Vec2(share * length, -0.3f * length * share * (1 - share));
    };
    const Builder trim = at.As(Surface::Trim);
    std::vector<Vec2> string{hanging(0)};
    for (int i = 0; i < flags; ++i) {
        const Vec3 left(hanging(i + 0.15f), 0), right(hanging(i + 0.85f), 0);
        const Vec3 tip = (left + right) / 2.0f + Vec3(0, -0.3f, 0.1f * Scatter(i));
        trim.Polygon({left, right, tip}, Festive[i % std::size(Festive)]);
        // The same flag wound the other way, to be seen from behind.
        trim.Polygon({right, left, tip}, Festive[i % std::size(Festive)]);
        // A point at every second flag is enough for the curve. The last flag adds one in any
        // case, so that the string reaches the far end.
        if (i % 2 || i + 1 == flags) string.push_back(hanging(i + 1));
    }
    trim.Cord(string, 0.012f, Whitewash);
}

}  // namespace Sim::Plaza

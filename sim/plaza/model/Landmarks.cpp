/*
 * Builds the fountain and the gate, each centred on the builder it is given. The fountain is a
 * stack of lathed rings and dishes, whose heights follow from the pool's level and the rims, with
 * pools and streams added as Water. The gate is an arch between two piers, with a hedge beyond
 * each. Its shields and clocks are added at yaws of 0 and 180 degrees, so that both sides have a
 * front.
 */
#include "sim/plaza/model/Things.h"

namespace Sim::Plaza {
namespace {

constexpr Color Marble = Rgb(0xf7f1e6), Tiles = Rgb(0x3fa9b8), Pool = Rgb(0x55c3e6), Spray = Rgb(0xb4e8fa);

/// A dish on a stem that rises from `foot`, filled to just under its `rim`.
void Tier(const Builder& at, float foot, Vec2 rim, int sides) {
    const float r = rim.x, y = rim.y;
    // The dish's measures scale with the rim's radius and count down from its height, but `foot`
    // is a height by itself. For the stem to rise, y - 0.55 * r has to be above foot + 0.2.
    at.Lathe({{0.36f * r, foot},
              {0.3f * r, foot + 0.12f},
              {0.16f * r, foot + 0.2f},
              {0.24f * r, y - 0.55f * r},
              {0.14f * r, y - 0.38f * r},
              {0.65f * r, y - 0.28f * r},
              {0.95f * r, y - 0.08f}},
             sides, Marble);
    at.Lathe({{0.95f * r, y - 0.08f}, {r, y - 0.07f}, {r, y}, {0.9f * r, y}, {0, y - 0.1f}}, sides, Tiles);
    // Runs inwards, so it faces up. Its edge at 0.92 r is inside the tiled rim, which dips only
    // from 0.9 r, so no gap shows.
    at.As(Surface::Water).Lathe({{0.92f * r, y - 0.005f}, {0, y - 0.005f}}, sides, Pool);
}

/// Arcs of water all round, from `spout` to `landing`, each a radius and a height. They climb by about `lift`.
void Streams(const Builder& at, int count, Vec2 spout, Vec2 landing, float lift) {
    constexpr int Steps = 7;
    std::vector<Vec2> arc;
    for (int step = 0; step <= Steps; ++step) {
        const float t = static_cast<float>(step) / Steps;
        // Even steps outwards and a fall that grows with t * t make a parabola, to which the last
        // term adds a hump of `lift` half way. The topmost streams go from 2.7 m over about 3.09 m
        // to 2.25 m.
        arc.emplace_back(glm::mix(spout.x, landing.x, t), glm::mix(spout.y, landing.y, t * t) + 4 * lift * t * (1 - t));
    }
    for (int i = 0; i < count; ++i) {
        const Builder stream = at.At({}, 360 * (i + 0.5f) / count).As(Surface::Water);
        stream.Cord(arc, 0.022f, Spray);
        stream.At({landing, 0}).Lathe({{0.11f, 0}, {0.05f, 0.05f}, {0, 0.06f}}, 6, Whitewash);
    }
}

constexpr float ArchRadius = 1.1f, ArchSpring = 2.2f, GateHalfWidth = 1.9f, GateHeight = 3.9f;
constexpr float GateFront = -GateDepth / 2, GateBack = GateDepth / 2;

void Arch(const Builder& at) {
    constexpr int Stones = 11;
    const auto onArch = [](int joint, float radius) {
        // Joint 0 is where the arch springs on the left, and joint 11 is its counterpart on the
        // right.
        return Vec2(0, ArchSpring) + OnCircle(180 - 180.0f * joint / Stones) * radius;
    };
    for (int i = 0; i < Stones; ++i) {
        const Vec2 left = onArch(i, ArchRadius), right = onArch(i + 1, ArchRadius);
        // Fills the wall above one stone at a time, because Prism needs a convex outline and the
        // whole wall around the arch is not one.
        at.Prism({left, {left.x, GateHeight}, {right.x, GateHeight}, right}, GateFront, GateBack, Sandstone);

        // The stones reach 0.02 m into the opening to cover the wall's edge. The middle one, 5 of
        // 0 to 10, is longer but stays below 2.2 + 1.6 = 3.8 m, within the gate's height.
        const float inner = ArchRadius - 0.02f, outer = ArchRadius + (i == Stones / 2 ? 0.5f : 0.36f);
        at.As(Surface::Trim)
            .Prism({onArch(i, inner), onArch(i, outer), onArch(i + 1, outer), onArch(i + 1, inner)}, GateFront - 0.04f,
                   GateBack + 0.04f, i % 2 ? Terracotta : Whitewash);
    }
}

void Pier(const Builder& at, const Color& flag) {
    // This is 0.8 m. Gate puts the middles of the piers at 1.5 m, so they fill the space from 1.1
    // to 1.9 m.
    constexpr float Width = GateHalfWidth - ArchRadius;
    at.Box({}, {Width, GateHeight, GateDepth}, Sandstone);
    const Builder trim = at.As(Surface::Trim);
    trim.Box({}, {Width + 0.1f, 0.5f, GateDepth + 0.1f}, Terracotta);
    trim.Box({0, ArchSpring - 0.14f, 0}, {Width + 0.12f, 0.14f, GateDepth + 0.12f}, Whitewash);
    for (const float yaw : {0.0f, 180.0f}) {
        const Builder face = trim.At({}, yaw).At({0, 0, GateFront - 0.02f});
        face.Polygon({{-0.2f, 1, 0}, {-0.2f, 1.9f, 0}, {0.2f, 1.9f, 0}, {0.2f, 1, 0}, {0, 0.8f, 0}}, Tiles);
        face.Fan({0, 1.45f, -0.01f}, 0.11f, 360, Brass);
        trim.At({0, GateHeight + 1.2f, 0}, yaw).Polygon({{0, 0, 0}, {0, 0.3f, 0}, {0.5f, 0.15f, 0}}, flag);
    }
    at.Ball({0, GateHeight + 0.4f, 0}, 0.22f, 8, Whitewash);
    trim.Box({0, GateHeight, 0}, {0.03f, 1.55f, 0.03f}, Ironwork);
}

void Clock(const Builder& face) {
    face.Fan({0, 0, -0.01f}, 0.3f, 360, Brass);
    face.Fan({0, 0, -0.02f}, 0.25f, 360, Whitewash);
    // Ten past ten. OnCircle counts anticlockwise from x, so the long hand at 30 is 60 degrees
    // past the top, or 10 minutes, and the short one at 145 is 305 past it, or 10 hours and 10
    // minutes.
    for (const Vec2& hand : {OnCircle(30) * 0.21f, OnCircle(145) * 0.14f}) {
        face.At({0, 0, -0.03f}).Cord({{0, 0}, hand}, 0.02f, Ironwork);
    }
}

}  // namespace

void Fountain(const Builder& at) {
    constexpr int Sides = 16;
    constexpr float R = FountainRadius, WaterLevel = 0.42f;
    at.Lathe({{R, 0}, {R, 0.09f}, {R - 0.14f, 0.09f}, {R - 0.14f, 0.18f}}, Sides, Sandstone);
    at.Lathe({{R - 0.14f, 0.18f}, {R - 0.14f, 0.38f}}, Sides, Tiles);
    at.Lathe(
        {{R - 0.14f, 0.38f}, {R - 0.07f, 0.41f}, {R - 0.07f, 0.5f}, {R - 0.32f, 0.5f}, {R - 0.32f, 0.4f}, {0, 0.4f}},
        Sides, Marble);
    // Lies between the floor at 0.4 and the rim at 0.5, and ends inside the rim, whose inner wall
    // is at R - 0.32.
    at.As(Surface::Water).Lathe({{R - 0.3f, WaterLevel}, {0, WaterLevel}}, Sides, Pool);

    // Each is the radius and the height of a dish's rim.
    constexpr Vec2 Lower{1.05f, 1.45f}, Upper{0.56f, 2.25f};
    Tier(at, WaterLevel, Lower, Sides);
    // Starts at 1.4 m, below the lower dish's water at 1.445 m, which hides the foot of the stem.
    Tier(at, Lower.y - 0.05f, Upper, 12);
    at.Lathe({{0.12f, Upper.y - 0.05f}, {0.05f, Upper.y + 0.25f}}, 8, Marble);
    at.Ball({0, Upper.y + 0.35f, 0}, 0.13f, 8, Brass);

    Streams(at, 12, Lower, {1.35f, WaterLevel}, 0.02f);
    // Lands at 0.8 m from the axis, within the lower dish's 1.05 m, as the next set lands at 0.42
    // m within the upper dish's 0.56 m.
    Streams(at, 8, Upper, {0.8f, Lower.y}, 0.02f);
    Streams(at, 6, {0.02f, Upper.y + 0.45f}, {0.42f, Upper.y}, 0.5f);
}

void Gate(const Builder& at) {
    Arch(at);
    for (const float side : {-1.0f, 1.0f}) {
        Pier(at.At({side * (ArchRadius + GateHalfWidth) / 2, 0, 0}), Festive[side > 0]);
        // Centred half its length beyond the gate's edge, so it starts flush with the pier.
        Hedge(at.At({side * (GateHalfWidth + 1.3f), 0, 0}), 2.6f);
    }
    at.Box({0, GateHeight, 0}, {2 * GateHalfWidth + 0.3f, 0.2f, GateDepth + 0.3f}, Terracotta);

    const Builder crest = at.At({0, GateHeight + 0.2f, 0});
    crest.Prism({{-1, 0}, {-0.45f, 0.7f}, {0, 0.95f}, {0.45f, 0.7f}, {1, 0}}, -0.3f, 0.3f, Sandstone);
    for (const float yaw : {0.0f, 180.0f}) Clock(crest.At({}, yaw).At({0, 0.42f, -0.3f}).As(Surface::Trim));
}

}  // namespace Sim::Plaza

/*
 * Builds a house whose front lies in the plane z = 0 and whose body reaches back along z. The seed
 * settles storeys, roof, colours, the door's side and the awning, so equal widths and seeds give
 * equal houses. The body and the main masses of the roof are Solid. The details of the front are
 * Trim, mostly flat panels that step forward by multiples of Layer, so that the nearer one covers
 * the one behind.
 */
#include "sim/plaza/model/Things.h"

namespace Sim::Plaza {
namespace {

constexpr Color Plasters[] = {Rgb(0xffc9a3), Rgb(0xa9dcd3), Rgb(0xffe59a), Rgb(0xf7b1ad),
                              Rgb(0xb5cff2), Rgb(0xfff0d8), Rgb(0xd3bfea)};
constexpr Color Woodwork[] = {Rgb(0x4f9a94), Rgb(0xd96d5b), Rgb(0x5b8fc7), Rgb(0x6aa56f)};
constexpr Color Roofs[] = {Rgb(0xd2694e), Rgb(0x6f86a3), Rgb(0xe08a58)};
constexpr Color Glass = Rgb(0x6ea3c9);

constexpr float GroundFloor = 2.9f, Storey = 2.2f, Depth = 6;
/// Between things that lie flat on one another: enough for the depth buffer from across the plaza.
constexpr float Layer = -0.02f;

template <std::size_t Count>
const Color& Pick(const Color (&colors)[Count], int seed) {
    return colors[seed % Count];
}

void Pane(const Builder& wall, const Vec2& size) {
    // Adding 0.16 to both dimensions and starting 0.08 lower leaves a frame of 0.08 m all round.
    wall.Panel({0, -0.08f, Layer}, size + 0.16f, Whitewash);
    wall.Panel({0, 0, 2 * Layer}, size, Glass);
    wall.Panel({0, 0, 3 * Layer}, {0.06f, size.y}, Whitewash);
    wall.Panel({0, 0.62f * size.y, 3 * Layer}, {size.x, 0.06f}, Whitewash);
}

void Window(const Builder& wall, int seed, bool hasFlowers) {
    if (seed % 2) {
        // One panel behind the window passes for two shutters, as 0.245 m of it shows on either
        // side of the 0.76 m frame. The seed is odd here, so it is halved to reach all four
        // colours: 1, 3, 5 and 7 give 0 to 3.
        wall.Panel({0, 0, Layer / 2}, {1.25f, 1.15f}, Pick(Woodwork, seed / 2));
    } else {
        wall.Panel({0, 1.27f, Layer}, {0.95f, 0.1f}, Whitewash);
    }
    Pane(wall, {0.6f, 1.15f});
    if (!hasFlowers) return;
    wall.Panel({0, -0.22f, 5 * Layer}, {0.85f, 0.2f}, Terracotta);
    // One layer behind the box, which hides the foliage's lower edge.
    wall.Panel({0, -0.04f, 4 * Layer}, {0.9f, 0.12f}, Foliage);
    for (const float x : {-0.28f, 0.0f, 0.28f}) {
        wall.At({x, 0.1f, 5 * Layer})
            .Polygon({{-0.1f, 0, 0}, {0, 0.1f, 0}, {0.1f, 0, 0}, {0, -0.1f, 0}}, Pick(Festive, seed));
    }
}

void Awning(const Builder& wall, float width, const Color& color) {
    constexpr int Stripes = 7;
    constexpr float Reach = 0.8f, Drop = 0.45f;
    const float stripe = width / Stripes;
    for (int i = 0; i < Stripes; ++i) {
        const float left = i * stripe - width / 2, right = left + stripe;
        const Color& cloth = i % 2 ? Whitewash : color;
        wall.Polygon({{left, -Drop, -Reach}, {left, 0, 0}, {right, 0, 0}, {right, -Drop, -Reach}}, cloth);
        // The same stripe wound the other way, for those who look up at it.
        wall.Polygon({{left, 0, 0}, {left, -Drop, -Reach}, {right, -Drop, -Reach}, {right, 0, 0}}, cloth);
        wall.Panel({left + stripe / 2, -Drop - 0.16f, -Reach}, {stripe, 0.16f}, cloth);
    }
}

void Shopfront(const Builder& wall, float width, int seed) {
    wall.Panel({0, 0, Layer / 2}, {width, 0.45f}, Rgb(0xd8c8b0));
    wall.Panel({0, GroundFloor - 0.12f, Layer}, {width, 0.14f}, Whitewash);

    // The door goes to one end and the display towards the other. With 5 m and an odd seed, the
    // door's frame spans x from 0.975 to 2.125 and the display's glass from -2.05 to 0.55. The
    // glass needs a width of more than 2.4 m.
    const float side = seed % 2 ? 1 : -1;
    const Builder door = wall.At({side * (width / 2 - 0.95f), 0, 0});
    door.Panel({0, 0, Layer}, {1.15f, 1.8f}, Whitewash);
    door.Fan({0, 1.8f, Layer}, 0.575f, 180, Whitewash);
    door.Panel({0, 0, 2 * Layer}, {0.92f, 1.8f}, Pick(Woodwork, seed));
    door.Fan({0, 1.86f, 2 * Layer}, 0.42f, 180, Glass);

    const Builder display = wall.At({-side * 0.75f, 0.8f, 0});
    Pane(display, {width - 2.4f, 1.3f});
    if (seed % 3 != 2) Awning(display.At({0, 1.85f, 0}), width - 2, Pick(Festive, seed));
}

/// Shows the plaza its gable.
void GabledRoof(const Builder& eaves, float width, int seed) {
    // A ridge of half the width makes slopes of 45 degrees, so the slabs come 0.1 m down where
    // they reach 0.1 m out past the walls.
    const float half = width / 2, ridge = 0.5f * width;
    eaves.Prism({{-half, 0}, {0, ridge}, {half, 0}}, 0, Depth, Pick(Plasters, seed));
    const Builder trim = eaves.As(Surface::Trim);
    trim.Prism({{-half - 0.1f, -0.1f}, {-half - 0.1f, 0.2f}, {0, ridge + 0.3f}, {0, ridge}}, -0.3f, Depth,
               Pick(Roofs, seed));
    trim.Prism({{0, ridge}, {0, ridge + 0.3f}, {half + 0.1f, 0.2f}, {half + 0.1f, -0.1f}}, -0.3f, Depth,
               Pick(Roofs, seed));
    trim.Fan({0, 0.35f * ridge, Layer}, 0.4f, 360, Whitewash);
    trim.Fan({0, 0.35f * ridge, 2 * Layer}, 0.3f, 360, Glass);
}

/// Shows the plaza its tiles, a dormer and a chimney.
void SlopingRoof(const Builder& eaves, float width, int seed) {
    // The yaw turns the outline's x into depth. The tiles start 0.3 m before the wall, climb to
    // 2.1 m at 1.6 m behind it, and are level from there to 4.4 m.
    eaves.At({}, -90).Prism({{-0.3f, 0}, {1.6f, 2.1f}, {Depth - 1.6f, 2.1f}, {Depth, 0}}, -width / 2, width / 2,
                            Pick(Roofs, seed));
    // Its foot is buried in the roof, and the uppermost 0.8 m stands above it.
    eaves.Box({width / 3, 1.5f, 1.9f}, {0.5f, 1.4f, 0.5f}, Sandstone);
    const Builder dormer = eaves.At({0, 0.3f, 0}).As(Surface::Trim);
    // Its peak is 1.6 m above the eaves, where the slope is about 1.15 m in, so a length of 1.6 m
    // ends inside the roof.
    dormer.Prism({{-0.5f, 0}, {-0.5f, 0.9f}, {0, 1.3f}, {0.5f, 0.9f}, {0.5f, 0}}, 0, 1.6f, Pick(Plasters, seed));
    Pane(dormer.At({0, 0.2f, 0}), {0.5f, 0.6f});
}

}  // namespace

void House(const Builder& at, float width, int seed) {
    // One storey over the shop makes the walls 5.1 m high, two make them 7.3 m.
    const int storeys = Scatter(seed) < 0.45f ? 1 : 2;
    const float height = GroundFloor + storeys * Storey;
    at.Box({0, 0, Depth / 2}, {width, height, Depth}, Pick(Plasters, seed));
    (seed % 3 == 1 ? SlopingRoof : GabledRoof)(at.At({0, height, 0}), width, seed);

    const Builder wall = at.As(Surface::Trim);
    Shopfront(wall, width, seed);
    const int columns = seed % 2 ? 2 : 3;
    for (int storey = 0; storey < storeys; ++storey) {
        for (int column = 0; column < columns; ++column) {
            // The middles of equal shares of the wall, less 0.2 m at each end. For 5 m and three
            // columns they are -1.53, 0 and 1.53.
            const float x = (width - 0.4f) * ((column + 0.5f) / columns - 0.5f);
            Window(wall.At({x, GroundFloor + storey * Storey + 0.55f, 0}), seed, storey == 0);
        }
    }
}

}  // namespace Sim::Plaza

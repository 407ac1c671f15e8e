/*
 * Turns simple shapes into coloured triangles for the plaza's model. The shapes break down into
 * calls of Polygon, which moves corners into the model's space, paints and lights them, and adds
 * them to the mesh that the surface selects, with further copies for the solids and the shadows.
 * At, Scaled and As return changed copies of a builder that still write to the same Model.
 * NewPiece must have been called before a Solid or Trim shape is added, since those go to the last
 * piece.
 */
#include "sim/plaza/model/Builder.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace Sim::Plaza {
namespace {

using namespace Engine;

/// Over the visitor's left shoulder, so that it lights the fronts of both landmarks.
const Vec3 ToSun = glm::normalize(Vec3(-0.52f, 0.72f, -0.46f));
constexpr Vec3 Sunlight{0.28f, 0.25f, 0.16f}, Skylight{0.85f, 0.88f, 0.95f}, Groundlight{0.81f, 0.76f, 0.74f};

/// All shadows are opaque and of one colour, so they may overlap.
constexpr Color Shade{0.8f, 0.81f, 0.89f};
// Lifts shadows clear of the paving, so that the two do not compete for the same depth.
constexpr float ShadowHeight = 0.004f;

// The normal must have unit length. Its height blends the light of ground and sky, half and half
// on a wall, and the sun adds to faces turned towards it. A level face gets 0.85 + 0.28 * 0.72 =
// 1.05 of its red, hence the clamp.
Color InSunlight(const Color& color, const Vec3& normal) {
    const Vec3 light =
        glm::mix(Groundlight, Skylight, 0.5f + 0.5f * normal.y) + Sunlight * std::max(glm::dot(normal, ToSun), 0.0f);
    return {Clamp01(color.r * light.r), Clamp01(color.g * light.g), Clamp01(color.b * light.b)};
}

/// Twice the polygon's area long, whichever of its corners coincide.
Vec3 AreaNormal(const std::vector<Vertex>& corners) {
    Vec3 sum(0);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    }
    return sum;
}

void AddPolygon(Geometry& geometry, const std::vector<Vertex>& corners) {
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    geometry.vertices.insert(geometry.vertices.end(), corners.begin(), corners.end());
    // A fan from the first corner, which is why polygons have to be convex.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        geometry.indices.insert(geometry.indices.end(), {first, first + i - 1, first + i});
    }
}

std::vector<Vertex> ShadowOf(std::vector<Vertex> corners) {
    for (Vertex& corner : corners) {
        // Slides the corner along the sunlight to height 0: from 1 m up it lands 0.72 m further
        // along x and 0.64 m along z.
        const Vec3 fallen = corner.position - ToSun * (corner.position.y / ToSun.y);
        corner = {{fallen.x, ShadowHeight, fallen.z}, Axis::Up, {fallen.x, fallen.z}, Shade};
    }
    return corners;
}

Builder::Paint Plain(const Color& color) {
    return [color](const Vec3&) { return color; };
}

}  // namespace

Color Mix(const Color& from, const Color& to, float share) {
    const Vec4 mixed = glm::mix(from.ToVec4(), to.ToVec4(), Clamp01(share));
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

float Scatter(int seed) {
    // Without the 1, seed 0 would stay 0 through all the rounds.
    auto bits = static_cast<std::uint32_t>(seed) + 1;
    for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 15) * 0x9e3779b1u;
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Builder Builder::At(const Vec3& position, float yaw, float pitch) const {
    Builder moved = *this;
    // Applied on the right, so position and angles count in this builder's own space. A yaw of 90
    // turns z to x.
    moved._transform = glm::rotate(glm::translate(_transform, position), glm::radians(yaw), Axis::Up);
    moved._transform = glm::rotate(moved._transform, glm::radians(-pitch), Axis::Right);
    return moved;
}

Builder Builder::Scaled(const Vec3& scale) const {
    Builder scaled = *this;
    scaled._transform = glm::scale(_transform, scale);
    return scaled;
}

Builder Builder::As(Surface surface) const {
    Builder changed = *this;
    changed._surface = surface;
    return changed;
}

// Builders share the model, so copies made earlier also carry on in the new piece.
const Builder& Builder::NewPiece() const {
    _model->pieces.emplace_back();
    return *this;
}

void Builder::Polygon(const std::vector<Vec3>& corners, const Paint& paint) const {
    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3& corner = corners[i];
        // Drops a corner that equals the next, so a quad with a collapsed edge becomes a triangle,
        // as at the tip of a Lathe. The comparison is exact.
        if (corner == corners[(i + 1) % corners.size()]) continue;
        const Vec3 position = _transform * Vec4(corner, 1);
        // Grows outwards and downwards, for the water's shader. Like `paint` it uses the corner
        // before the transform, so it does not depend on where the thing stands.
        const Vec2 flow{std::hypot(corner.x, corner.z) - corner.y, 0};
        vertices.push_back(
            {position, {}, _surface == Surface::Water ? flow : Vec2(position.x, position.z), paint(corner)});
    }
    // Fewer than three corners leave a zero sum, which cannot be normalised.
    if (AreaNormal(vertices) == Vec3(0)) return;

    const Vec3 normal = glm::normalize(AreaNormal(vertices));
    const bool isLit = _surface == Surface::Solid || _surface == Surface::Trim;
    for (Vertex& vertex : vertices) {
        vertex.normal = normal;
        if (isLit) vertex.color = InSunlight(vertex.color, normal);
    }
    AddPolygon(Target(), vertices);
    if (_surface == Surface::Solid || _surface == Surface::Paving) AddPolygon(_model->solids, vertices);
    // The faces towards the sun are enough for the shadow of a closed solid, and they are still
    // clockwise from above once they have fallen.
    if (_surface == Surface::Solid && glm::dot(normal, ToSun) > 0) AddPolygon(_model->paving, ShadowOf(vertices));
}

void Builder::Polygon(const std::vector<Vec3>& corners, const Color& color) const {
    Polygon(corners, Plain(color));
}

void Builder::Panel(const Vec3& foot, const Vec2& size, const Color& color) const {
    const Vec3 right(size.x / 2, 0, 0), up(0, size.y, 0);
    Polygon({foot - right, foot - right + up, foot + right + up, foot + right}, color);
}

void Builder::Fan(const Vec3& center, float radius, float degrees, const Paint& paint) const {
    constexpr float Step = 15;
    std::vector<Vec3> corners;
    // Stopping short of 360 keeps the first corner from coming twice: 360 degrees give 24 corners
    // and 180 give 13. The centre is not a corner, so a straight chord closes a part of a circle.
    for (float angle = 0; angle <= degrees && angle < 360; angle += Step) {
        corners.push_back(center + Vec3(OnCircle(180 - angle) * radius, 0));
    }
    Polygon(corners, paint);
}

void Builder::Fan(const Vec3& center, float radius, float degrees, const Color& color) const {
    Fan(center, radius, degrees, Plain(color));
}

void Builder::Prism(const std::vector<Vec2>& outline, float front, float back, const Color& color) const {
    std::vector<Vec3> frontFace, backFace;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        Polygon({{from, front}, {from, back}, {to, back}, {to, front}}, color);
        frontFace.emplace_back(from, front);
        // Filled in reverse, so that the back is clockwise as seen from behind.
        backFace.emplace(backFace.begin(), from, back);
    }
    Polygon(frontFace, color);
    Polygon(backFace, color);
}

void Builder::Box(const Vec3& foot, const Vec3& size, const Color& color) const {
    const float half = size.x / 2;
    At(foot).Prism({{-half, 0}, {-half, size.y}, {half, size.y}, {half, 0}}, -size.z / 2, size.z / 2, color);
}

void Builder::Lathe(const std::vector<Vec2>& profile, int sides, const Paint& paint) const {
    const auto point = [&](std::size_t ring, int side) {
        // The half step turns flats, not edges, towards x and z when `sides` is a multiple of 4.
        // The remainder closes the ring on exactly the corners that it began with.
        const Vec2 around = OnCircle(360.0f * (side % sides + 0.5f) / sides) * profile[ring].x;
        return Vec3(around.x, profile[ring].y, around.y);
    };
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            Polygon({point(ring, side), point(ring + 1, side), point(ring + 1, side + 1), point(ring, side + 1)},
                    paint);
        }
    }
}

void Builder::Lathe(const std::vector<Vec2>& profile, int sides, const Color& color) const {
    Lathe(profile, sides, Plain(color));
}

void Builder::Ball(const Vec3& center, float radius, int sides, const Color& color) const {
    const int rings = sides / 2 + 1;
    std::vector<Vec2> profile{{0, -radius}};
    // With 8 sides these rings lie at -54, -18, 18 and 54 degrees. The poles are added apart with
    // a radius of exactly 0, as a rounded cosine could leave slivers that Polygon would not drop.
    for (int ring = 1; ring < rings; ++ring) profile.push_back(OnCircle(180.0f * ring / rings - 90) * radius);
    profile.emplace_back(0, radius);
    At(center).Lathe(profile, sides, color);
}

void Builder::Cord(const std::vector<Vec2>& points, float radius, const Color& color) const {
    const auto corner = [&](std::size_t i, int side) {
        // Runs from the previous point to the next, or stops at the point itself at an end, so two
        // segments share the corners at their joint. Those two points must differ, or there is no
        // direction to normalise.
        const Vec2 along = glm::normalize(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
        const Vec2 across = OnCircle(120.0f * (side % 3)) * radius;
        return Vec3(points[i] + Vec2(along.y, -along.x) * across.x, across.y);
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        for (int side = 0; side < 3; ++side) {
            Polygon({corner(i, side), corner(i + 1, side), corner(i + 1, side + 1), corner(i, side + 1)}, color);
        }
    }
}

Geometry& Builder::Target() const {
    switch (_surface) {
        case Surface::Paving: return _model->paving;
        case Surface::Water: return _model->water;
        case Surface::Sky: return _model->sky;
        default: return _model->pieces.back();
    }
}

}  // namespace Sim::Plaza

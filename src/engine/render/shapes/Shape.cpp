#include "engine/render/shapes/Shape.h"

#include "engine/content/Codecs.h"
#include "engine/render/shapes/Solids.h"

namespace Engine {
namespace {

struct Divisions {
    /// Of a full circle; a multiple of 4, but for the lowest.
    int circle;
    /// Of a curve between two of a designer's points.
    int span;
    /// Of half of a rounded corner.
    int corner;
};

constexpr Divisions DivisionsByLevel[DetailLevelCount] = {{32, 6, 3}, {16, 3, 2}, {10, 2, 1}, {6, 1, 1}};

Curve Straight(std::initializer_list<Vec2> points) {
    return JoinPoints(points, Ends::Open);
}

Curve Capsule(int circle) {
    Curve profile = Arc({0, -0.5f}, 0.5f, -90, 0, (circle + 2) / 4);
    const Curve top = Arc({0, 0.5f}, 0.5f, 0, 90, (circle + 2) / 4);
    profile.insert(profile.end(), top.begin(), top.end());
    return profile;
}

}  // namespace

Geometry Shape::Build(DetailLevel detail) const {
    const auto [circle, span, corner] = DivisionsByLevel[static_cast<std::size_t>(detail)];
    const auto through = [&, steps = span](const std::vector<Vec2>& knots, Ends ends) {
        return smooth ? SmoothThrough(knots, ends, steps) : JoinPoints(knots, ends);
    };
    switch (kind) {
        case ShapeKind::Sphere: return Spin(Arc({0, 0}, 0.5f, -90, 90, (circle + 2) / 4 * 2), circle);
        case ShapeKind::Cube: return Box(0, 0);
        case ShapeKind::RoundedCube: return Box(radius, corner);
        case ShapeKind::Cylinder: return Spin(Straight({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}}), circle);
        case ShapeKind::Cone: return Spin(Straight({{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}), circle);
        case ShapeKind::Capsule: return Spin(Capsule(circle), circle);
        case ShapeKind::Torus: return Spin(Arc({0.5f - radius, 0}, radius, -180, 180, 2 + circle / 3), circle + 4);
        case ShapeKind::Quad:
            return Fill(std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
        case ShapeKind::Disc: return Fill(PositionsOf(Arc({0, 0}, 0.5f, 0, 360, circle + 2)));
        case ShapeKind::Lathe: return Spin(through(points, Ends::Open), circle);
        case ShapeKind::Extrusion:
            return Extrude(through(Anticlockwise(points), Ends::Closed), thickness, padded ? corner : 0);
    }
    return {};
}

void Shape::Describe(Fields& fields) {
    fields.Required("shape", kind);
    if (kind == ShapeKind::RoundedCube || kind == ShapeKind::Torus) {
        fields("radius", radius);
        fields.Check(radius > 0 && radius <= 0.5f, "radius", "it must be above 0 and at most 0.5");
    }
    if (kind == ShapeKind::Lathe || kind == ShapeKind::Extrusion) {
        fields("points", points);
        fields("smooth", smooth);
        fields.Check(points.size() >= (kind == ShapeKind::Lathe ? 2 : 3), "points", "there are too few");
    }
    if (kind == ShapeKind::Extrusion) {
        fields("thickness", thickness);
        fields("padded", padded);
        fields.Check(thickness > 0, "thickness", "it must be above 0");
    }
}

}  // namespace Engine

/*
 * Builds the mesh for a shape at a given level of detail, and reads the shape's description.
 * `Build` looks up how finely to divide, draws a profile or outline with the functions of Curve.h
 * and passes it to `Spin`, `Extrude` or `Fill`; boxes are made directly. A group goes to `Join`,
 * which calls `Build` for its parts, so groups may nest. `Describe` checks the ranges on which
 * that arithmetic relies.
 */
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

// One row for each `DetailLevel`, in the order of the enum, which `Build` uses as the index.
constexpr Divisions DivisionsByLevel[DetailLevelCount] = {{32, 6, 3}, {16, 3, 2}, {10, 2, 1}, {6, 1, 1}};

Curve Straight(std::initializer_list<Vec2> points) {
    return JoinPoints(points, Ends::Open);
}

Curve Capsule(int circle) {
    // A quarter circle for each end: 32 gives 8 steps, 10 gives 3. No line is drawn for the side.
    // It arises between the last point here, (0.5, -0.5), and the first of `top`, (0.5, 0.5),
    // whose normals both point along x.
    Curve profile = Arc({0, -0.5f}, 0.5f, -90, 0, (circle + 2) / 4);
    const Curve top = Arc({0, 0.5f}, 0.5f, 0, 90, (circle + 2) / 4);
    profile.insert(profile.end(), top.begin(), top.end());
    return profile;
}

float Reach(const Bounds& bounds) {
    return std::max({bounds.halfExtents.x, bounds.halfExtents.y, bounds.halfExtents.z});
}

/// The detail is chosen for the group's size on the screen, so its small parts can do with the next lower.
Geometry Join(const std::vector<ShapePart>& parts, DetailLevel detail) {
    std::vector<float> reaches;
    for (const ShapePart& part : parts) {
        // The coarsest mesh is enough to measure by. The part's transform is included, so its
        // scale counts.
        reaches.push_back(Reach(part.shape.Build(DetailLevel::Lowest).ComputeBounds().Transformed(part.Transform())));
    }
    // `Lowest` has no row after it in the table, so it stays where it is.
    const auto lower = std::min(static_cast<DetailLevel>(static_cast<int>(detail) + 1), DetailLevel::Lowest);
    const Mat4 mirror = ComposeMatrix({}, {}, {-1, 1, 1});

    Geometry whole;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ShapePart& part = parts[i];
        // With reaches of 1 and 0.4 the second part gets the lower detail; one of exactly 0.5
        // keeps the full. An empty group never gets here, where the maximum of no numbers would be
        // undefined.
        const Geometry piece = part.shape.Build(reaches[i] < std::ranges::max(reaches) / 2 ? lower : detail);
        whole.Append(piece, part.Transform(), part.color);
        // The mirror is applied after the part's own transform, so it reflects in the group's x =
        // 0 and not in the part's centre.
        if (part.mirrored) whole.Append(piece, mirror * part.Transform(), part.color);
    }
    return whole;
}

}  // namespace

Geometry Shape::Build(DetailLevel detail) const {
    const auto [circle, span, corner] = DivisionsByLevel[static_cast<std::size_t>(detail)];
    const auto through = [&, steps = span](const std::vector<Vec2>& knots, Ends ends) {
        return smooth ? SmoothThrough(knots, ends, steps) : JoinPoints(knots, ends);
    };
    switch (kind) {
        // Halving and then doubling keeps the number of steps even, which puts a ring of points on
        // the equator: 10 gives 6 steps.
        case ShapeKind::Sphere: return Spin(Arc({0, 0}, 0.5f, -90, 90, (circle + 2) / 4 * 2), circle);
        case ShapeKind::Cube: return Box(0, 0);
        case ShapeKind::RoundedCube: return Box(radius, corner);
        // The straight joins double the points at the rims, so side and caps keep normals of their
        // own.
        case ShapeKind::Cylinder: return Spin(Straight({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}}), circle);
        case ShapeKind::Cone: return Spin(Straight({{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}), circle);
        case ShapeKind::Capsule: return Spin(Capsule(circle), circle);
        // The tube's centre is moved in by `radius` so that the outside stays at 0.5: a radius of
        // 0.15 puts it at 0.35.
        case ShapeKind::Torus: return Spin(Arc({0.5f - radius, 0}, radius, -180, 180, 2 + circle / 3), circle + 4);
        case ShapeKind::Quad:
            return Fill(std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
        // The arc ends where it began, and `PositionsOf` removes the repeated point.
        case ShapeKind::Disc: return Fill(PositionsOf(Arc({0, 0}, 0.5f, 0, 360, circle + 2)));
        case ShapeKind::Lathe: return Spin(through(points, Ends::Open), circle);
        case ShapeKind::Extrusion:
            // Anticlockwise, the right-hand side of the outline is its outside, so the curve's
            // normals point outwards. A `corner` of 0 stands for an edge without padding.
            return Extrude(through(Anticlockwise(points), Ends::Closed), thickness, padded ? corner : 0);
        case ShapeKind::Group: return Join(parts, detail);
    }
    return {};
}

void Shape::Describe(Fields& fields) {
    // Comes first, because the kind decides which of the other fields are looked at.
    fields.Required("shape", kind);
    if (kind == ShapeKind::RoundedCube || kind == ShapeKind::Torus) {
        fields("radius", radius);
        fields.Check(radius > 0 && radius <= 0.5f, "radius", "it must be above 0 and at most 0.5");
    }
    if (kind == ShapeKind::Lathe || kind == ShapeKind::Extrusion) {
        fields("points", points);
        fields("smooth", smooth);
        // A profile needs one line at least, an outline a triangle. A point written twice counts
        // twice here.
        fields.Check(points.size() >= (kind == ShapeKind::Lathe ? 2 : 3), "points", "there are too few");
    }
    if (kind == ShapeKind::Extrusion) {
        fields("thickness", thickness);
        fields("padded", padded);
        fields.Check(thickness > 0, "thickness", "it must be above 0");
    }
    if (kind == ShapeKind::Group) fields.Required("parts", parts);
}

void ShapePart::Describe(Fields& fields) {
    // The shape's fields stand beside the part's own in one record, not in a nested one.
    shape.Describe(fields);
    fields("position", pose.position);
    fields("rotation", pose.rotation);
    fields("scale", scale);
    fields("color", color);
    fields("mirrored", mirrored);
    // One 0 among the three makes the product 0. Negative scales pass.
    fields.Check(scale.x * scale.y * scale.z != 0, "scale", "it must not be 0");
}

}  // namespace Engine

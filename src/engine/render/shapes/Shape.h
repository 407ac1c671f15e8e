#pragma once

#include <vector>

#include "engine/render/Geometry.h"

namespace Engine {

class Fields;

/// How finely a curved shape is divided. The renderer chooses by its size on the screen.
enum class DetailLevel { High, Medium, Low, Lowest };
inline constexpr std::size_t DetailLevelCount = 4;

enum class ShapeKind { Sphere, Cube, RoundedCube, Cylinder, Cone, Capsule, Torus, Quad, Disc, Lathe, Extrusion, Group };

struct ShapePart;

/// A recipe for a mesh. The plain shapes are 1 m across and centred, to be scaled and turned into place:
///
///     Sphere, Cube, RoundedCube
///     Cylinder, Cone     1 m tall along y; the cone points up
///     Capsule            2 m tall along y
///     Torus              a ring lying flat, about y
///     Quad, Disc         upright, and seen from -z; turned by [90, 0, 0] they lie on the ground
///
/// Two of them take a radius, of the corners and of the ring's tube:
///
///     { "shape": "RoundedCube", "radius": 0.15 }        { "shape": "Torus", "radius": 0.05 }
///
/// A lathe spins a profile of [radius, y] points, listed from the bottom up, about y: a pear, a balloon, a basin.
///
///     { "shape": "Lathe", "points": [[0, -0.5], [0.45, -0.2], [0.25, 0.25], [0, 0.5]] }
///
/// An extrusion cuts a closed outline of [x, y] points, which must not cross itself, out of a sheet whose thickness
/// lies along z: a wing, a leaf, a star. Its edge is padded like a biscuit's, unless "padded" is false.
///
///     { "shape": "Extrusion", "points": [[0, 0], [0.5, 0.3], [1, 0], [0.5, -0.2]], "thickness": 0.05 }
///
/// Both draw a smooth curve through their points, with a corner where a point is written twice; with "smooth": false
/// they join them with straight lines.
///
/// A group joins shapes that never move apart, so that a whole face is one object. Each part is placed like an object
/// and has a colour; one that is "mirrored" appears on both sides of x = 0.
///
///     { "shape": "Group", "parts": [
///         { "shape": "Cone", "position": [0, 0, 0.5], "rotation": [90, 0, 0], "scale": 0.2, "color": "#ff9440" },
///         { "shape": "Sphere", "position": [0.2, 0.2, 0.4], "scale": 0.1, "color": "#000000", "mirrored": true } ] }
struct Shape {
    ShapeKind kind = ShapeKind::Sphere;
    float radius = 0.15f;
    std::vector<Vec2> points;
    bool smooth = true;
    float thickness = 0.05f;
    bool padded = true;
    std::vector<ShapePart> parts;

    Geometry Build(DetailLevel detail = DetailLevel::High) const;

    void Describe(Fields& fields);
};

struct ShapePart {
    Shape shape;
    Pose pose;
    Vec3 scale{1};
    Color color;
    bool mirrored = false;

    Mat4 Transform() const { return ComposeMatrix(pose.position, pose.rotation, scale); }

    void Describe(Fields& fields);
};

}  // namespace Engine

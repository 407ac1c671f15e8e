#pragma once

#include <optional>
#include <variant>

#include <btBulletCollisionCommon.h>

#include "engine/core/Math.h"

/// The exact tests, which are Bullet's. Only this folder's sources include this.
namespace Engine {

struct Geometry;

/// A search tree over triangles that outlive it. There is at least one.
class TriangleTree {
public:
    explicit TriangleTree(const Geometry& geometry);

private:
    friend class PlacedShape;

    btTriangleIndexVertexArray _triangles;
    btBvhTriangleMeshShape _tree;
};

/// A shape in world space, made on the stack for one test.
class PlacedShape {
public:
    /// Nothing hits it.
    PlacedShape() = default;
    /// A sphere.
    PlacedShape(const Vec3& center, float radius);
    /// A box.
    PlacedShape(const Pose& pose, const Vec3& halfExtents);
    PlacedShape(const Pose& pose, TriangleTree& triangles, const Vec3& scale);

    /// How far along the line, from 0 to 1, it enters the shape.
    std::optional<float> Entry(const Vec3& from, const Vec3& to) const;
    bool Overlaps(const PlacedShape& other) const;

private:
    /// Null for a mesh.
    const btConvexShape* AsConvex() const;
    const btScaledBvhTriangleMeshShape* AsMesh() const { return std::get_if<btScaledBvhTriangleMeshShape>(&_shape); }

    btTransform _transform = btTransform::getIdentity();
    std::variant<std::monostate, btSphereShape, btBoxShape, btScaledBvhTriangleMeshShape> _shape;
};

}  // namespace Engine

/*
 * Answers exact ray and overlap questions by handing shapes to Bullet. A ray takes one path for
 * every kind of shape. An overlap depends on the pair: two convex shapes are measured against each
 * other, while a convex one and a mesh meet in the mesh's space, where each triangle nearby is
 * tried in turn. Two meshes never overlap, and a shape left empty is neither hit nor touched.
 */
#include "engine/physics/PlacedShape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/render/Geometry.h"

namespace Engine {
namespace {

btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    // Bullet's quaternion takes w last.
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

/// Bullet only reads what it is pointed to.
btTriangleIndexVertexArray* PointTo(const Geometry& geometry, btTriangleIndexVertexArray& triangles) {
    btIndexedMesh part;
    // Three indices make a triangle, so 36 of them give 12.
    part.m_numTriangles = static_cast<int>(geometry.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(geometry.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(geometry.vertices.size());
    // Starts at the first vertex's position; the stride of a whole `Vertex` then skips its other
    // fields. There must be a vertex for `front`.
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(&geometry.vertices.front().position);
    part.m_vertexStride = sizeof(Vertex);
    triangles.addIndexedMesh(part);
    // Returned so that the initializer of `_tree` can fill `_triangles`, which is declared, and so
    // built, before it.
    return &triangles;
}

/// The distance is measured between the shapes' cores; a sphere is a point with its radius for a margin.
bool Touch(const btConvexShape& a, const btTransform& placeOfA, const btConvexShape& b, const btTransform& placeOfB) {
    btGjkEpaSolver2::sResults gap;
    const bool coresAreApart =
        btGjkEpaSolver2::Distance(&a, placeOfA, &b, placeOfB, placeOfA.getOrigin() - placeOfB.getOrigin(), gap);
    // False means that the cores overlap or that the search failed; only the first is a touch.
    if (!coresAreApart) return gap.status == btGjkEpaSolver2::sResults::Penetrating;
    // A sphere of radius 2 whose centre is 1.5 from a box touches it, as 1.5 <= 2 + 0.
    return gap.distance <= a.getMargin() + b.getMargin();
}

/// Tries a convex shape, placed in a mesh's space, against the triangles near it.
class TriangleSearch final : private btTriangleCallback {
public:
    TriangleSearch(const btConvexShape& shape, const btTransform& place) : _shape(shape), _place(place) {}

    bool FindsTouchIn(const btConcaveShape& mesh) {
        btVector3 lowest, highest;
        _shape.getAabb(_place, lowest, highest);
        mesh.processAllTriangles(this, lowest, highest);
        return _found;
    }

private:
    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would make the triangle touch things a little way off.
        triangle.setMargin(0);
        // The callback cannot end the walk, so after a first touch the remaining triangles skip
        // the costly test. The corners are in the mesh's space already, hence the identity.
        _found = _found || Touch(_shape, _place, triangle, btTransform::getIdentity());
    }

    const btConvexShape& _shape;
    btTransform _place;
    bool _found = false;
};

}  // namespace

// A quantised tree would be smaller, but holds only two million triangles.
TriangleTree::TriangleTree(const Geometry& geometry) : _tree(PointTo(geometry, _triangles), false) {}

PlacedShape::PlacedShape(const Vec3& center, float radius) : _transform(ToBullet(Pose{center})) {
    _shape.emplace<btSphereShape>(radius);
}

PlacedShape::PlacedShape(const Pose& pose, const Vec3& halfExtents) : _transform(ToBullet(pose)) {
    // With no margin the core that `Touch` measures is the whole box, corners included.
    _shape.emplace<btBoxShape>(ToBullet(halfExtents)).setMargin(0);
}

// The tree is borrowed and must outlive this shape. If any factor of the scale is 0 the shape
// stays empty.
PlacedShape::PlacedShape(const Pose& pose, TriangleTree& triangles, const Vec3& scale) : _transform(ToBullet(pose)) {
    // Bullet divides by the scale.
    if (scale.x * scale.y * scale.z != 0)
        _shape.emplace<btScaledBvhTriangleMeshShape>(&triangles._tree, ToBullet(scale));
}

std::optional<float> PlacedShape::Entry(const Vec3& from, const Vec3& to) const {
    const btCollisionShape* const shape = AsMesh() ? static_cast<const btCollisionShape*>(AsMesh()) : AsConvex();
    if (!shape) return std::nullopt;

    // Bullet wants an object to name in its result; the shape and its place are passed separately.
    btCollisionObject holder;
    btCollisionWorld::ClosestRayResultCallback nearest(ToBullet(from), ToBullet(to));
    btCollisionWorld::rayTestSingle(ToBullet(Pose{from}), ToBullet(Pose{to}), &holder, shape, _transform, nearest);
    // The fraction is of the way between the two points: a hit 4 along a line of 10 gives 0.4.
    return nearest.hasHit() ? std::optional(nearest.m_closestHitFraction) : std::nullopt;
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    // Swaps the two so that the convex shape is on the left. Asking for `other.AsConvex()` first
    // keeps this from recursing more than once.
    if (!AsConvex()) return other.AsConvex() && other.Overlaps(*this);
    if (other.AsMesh()) {
        // For an unturned mesh at x = 10, a shape at x = 12 is placed at x = 2.
        return TriangleSearch(*AsConvex(), other._transform.inverseTimes(_transform)).FindsTouchIn(*other.AsMesh());
    }
    return other.AsConvex() && Touch(*AsConvex(), _transform, *other.AsConvex(), other._transform);
}

// Null for an empty shape too.
const btConvexShape* PlacedShape::AsConvex() const {
    if (const auto* sphere = std::get_if<btSphereShape>(&_shape)) return sphere;
    return std::get_if<btBoxShape>(&_shape);
}

}  // namespace Engine

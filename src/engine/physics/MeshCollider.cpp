/*
 * Gives the physics queries the triangles of a mesh: waking starts the search tree on another
 * thread, and `Place` joins the finished tree to the owner's present pose and scale.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/PlacedShape.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// Defined here, where `TriangleTree` is a complete type.
MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("mesh", _mesh);
}

void MeshCollider::Awake() {
    const auto* const renderer = Owner().TryGetComponent<MeshRenderer>();
    if (!_mesh && renderer) _mesh = renderer->mesh;
    if (!_mesh || _mesh->GetGeometry().indices.empty()) return;
    // `_triangles` is declared after `_mesh`, so it is destroyed first and waits while `_mesh`
    // still exists.
    _triangles = std::async(std::launch::async,
                            [&geometry = _mesh->GetGeometry()] { return std::make_unique<TriangleTree>(geometry); });
}

Bounds MeshCollider::LocalBounds() const {
    return _triangles.valid() ? _mesh->GetBounds() : Bounds();
}

PlacedShape MeshCollider::Place() const {
    if (!_triangles.valid()) return {};
    return {Owner().GetPose(), *_triangles.get(), Owner().Scale()};
}

}  // namespace Engine

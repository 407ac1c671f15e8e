#include "engine/physics/MeshCollider.h"

#include "engine/physics/PlacedShape.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("mesh", _mesh);
}

void MeshCollider::Awake() {
    const auto* const renderer = Owner().TryGetComponent<MeshRenderer>();
    if (!_mesh && renderer) _mesh = renderer->mesh;
    if (_mesh && !_mesh->GetGeometry().indices.empty())
        _triangles = std::make_unique<TriangleTree>(_mesh->GetGeometry());
}

Bounds MeshCollider::LocalBounds() const {
    return _triangles ? _mesh->GetBounds() : Bounds();
}

PlacedShape MeshCollider::Place() const {
    if (!_triangles) return {};
    return {Owner().GetPose(), *_triangles, Owner().Scale()};
}

}  // namespace Engine

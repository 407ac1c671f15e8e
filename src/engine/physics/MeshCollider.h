#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace Engine {

class TriangleTree;

/// The surface of a mesh, hit from either side; it has no inside, and never touches another mesh. Without a mesh of
/// its own it takes that of its object's `MeshRenderer` when it wakes.
///
///     "MeshCollider": { "mesh": "Cone" }
class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    Bounds LocalBounds() const override;
    PlacedShape Place() const override;

    Asset<Mesh> _mesh;
    /// Null when there are no triangles.
    std::unique_ptr<TriangleTree> _triangles;
};

}  // namespace Engine

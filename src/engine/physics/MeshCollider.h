#pragma once

#include <future>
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
    /// Empty when there are no triangles. A location's tree takes milliseconds, so it grows on a thread of its own; a
    /// query that comes sooner waits for it, and so does the collider's end.
    std::shared_future<std::unique_ptr<TriangleTree>> _triangles;
};

}  // namespace Engine

#pragma once

#include "engine/content/Prefab.h"
#include "engine/render/MeshRenderer.h"
#include "engine/xr/ARSurroundings.h"

namespace Engine {

/// While enabled, keeps one object for each piece of real surface that the session reconstructs within a box: this
/// object's position is the box's centre and its scale the half extents. It belongs below an `XROrigin`, which gets
/// those objects as children.
class ARMeshManager final : public Component {
public:
    static constexpr bool OnePerObject = true;
    /// The half extents that an object without a scale is given.
    static constexpr float DefaultExtents = 10;

    static bool IsSupported();

    void Describe(Fields& fields) override { fields("meshTemplate", meshTemplate); }

    std::vector<Ref<MeshRenderer>> Meshes() const;

    /// Copied for each piece; its root has a `MeshRenderer`. Without one the pieces are not drawn.
    Asset<Prefab> meshTemplate;

private:
    struct Piece {
        int id;
        Ref<MeshRenderer> renderer;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool Encloses(const Vec3& sessionPoint) const;
    void Show(const ARMeshPatch& patch);
    Ref<MeshRenderer> CreateRenderer() const;

    Ref<SceneObject> _origin;
    std::vector<Piece> _pieces;
};

}  // namespace Engine

#pragma once

#include "ar/AbstractFeature.h"
#include "ar/occlusion/OrvaneOcclusionMesh.h"

namespace Orvane::AR {

class OrvaneARMain;

/// Turns scene objects into occlusion meshes, which only the Occlusion camera draws. They and that camera are active
/// while this is enabled. It belongs beside `OrvaneARMain`.
class OcclusionMeshFeature final : public AbstractFeature {
public:
    static constexpr bool OnePerObject = true;

    static constexpr std::string_view DefaultOcclusionMeshMaterialName = "Occlusion";
    static constexpr std::string_view DefaultNoOcclusionMaterialName = "DefaultNoOcclusion";
    static constexpr std::string_view OcclusionMeshMaterialsResourcePath = "Occlusion/Materials";
    static constexpr std::string_view DefaultFeatureTitle = "Occlusion Mesh Feature";
    static constexpr float DefaultTransformIncrements = 1;

    /// It starts out occluding, and lasts as long as this component.
    OrvaneOcclusionMesh& CreateOcclusionMesh(Ref<SceneObject> occlusionMeshSceneObject,
                                             const TransformData& transformData);

    void EnableOcclusion(OrvaneOcclusionMesh& occlusionMesh);
    void DisableOcclusion(OrvaneOcclusionMesh& occlusionMesh);
    void ToggleOcclusion(OrvaneOcclusionMesh& occlusionMesh, bool toggle);
    void SetOcclusionMeshState(OrvaneOcclusionMesh& occlusionMesh, const Asset<Material>& material, bool state);

    /// Throws `NullReferenceError` when there is none of that name.
    Asset<Material> GetOcclusionMeshMaterial(std::string_view materialName) const;
    /// All but the one that does not occlude.
    std::vector<std::string> GetOcclusionMeshMaterialNames() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<OrvaneARMain> _orvaneARMain;
    OcclusionMeshManager _occlusionMeshManager;
    std::vector<Asset<Material>> _occlusionMeshMaterials;
    std::string _currentOcclusionMaterialName;
};

}  // namespace Orvane::AR

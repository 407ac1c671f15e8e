#pragma once

#include "ar/AbstractFeature.h"
#include "engine/xr/ARMeshManager.h"

namespace Orvane::AR {

struct MeshingFeatureSettings {
    /// Copied for each reconstructed mesh; its root has a `MeshRenderer`. It may be left out.
    Asset<Prefab> meshPrefab;

    void Describe(Fields& fields) { fields("meshPrefab", meshPrefab); }
};

/// Has the AR session reconstruct the surroundings as meshes while it is enabled, on a device that can.
class MeshingFeature final : public AbstractFeature {
public:
    static constexpr bool OnePerObject = true;

    void Describe(Fields& fields) override { fields("_meshingFeatureSettings", _meshingFeatureSettings); }

    const Asset<MeshingFeatureSettings>& GetMeshingFeatureSettings() const { return _meshingFeatureSettings; }

    static bool IsMeshingSupported() { return ARMeshManager::IsSupported(); }
    std::vector<Ref<MeshRenderer>> MeshFilters() const;

    /// The box that is reconstructed, in the XR origin's space. Does nothing before the start.
    void SetBoundingVolume(const Vec3& center, const Vec3& extents);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Asset<MeshingFeatureSettings> _meshingFeatureSettings;
    Ref<ARMeshManager> _arMeshManager;
};

}  // namespace Orvane::AR

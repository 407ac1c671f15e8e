#pragma once

#include <deque>

#include "ar/occlusion/TransformData.h"
#include "engine/render/Material.h"

namespace Orvane::AR {

/// A scene object that stands in for something real, so that it can hide what lies behind it.
class OrvaneOcclusionMesh {
public:
    /// Adds the offset to the object's world position, its Euler angles and its local scale.
    OrvaneOcclusionMesh(Ref<SceneObject> sceneObject, bool enabled, const TransformData& transformData);

    const std::string& GetName() const { return _sceneObject->Name(); }
    /// The offset that it was made with.
    const TransformData& GetTransformData() const { return _transformData; }
    /// Where the object is now: absolute values, not an offset.
    TransformData GetTransformAsData() const;

    bool OcclusionEnabled() const { return _occlusionEnabled; }
    /// Only stores the flag; it is the material that occludes.
    void SetOcclusionEnabled(bool enabled) { _occlusionEnabled = enabled; }

    void SetOcclusionMeshState(const Asset<Material>& material, int layer, bool state);
    /// For the object and all its descendants.
    void SetOcclusionMeshMaterial(const Asset<Material>& material);
    /// For the object and its direct children.
    void SetOcclusionLayer(int layer);

    /// Does nothing once the object is destroyed.
    void SetActive(bool active);
    void SetLocalScale(const Vec3& scale) { _sceneObject->SetLocalScale(scale); }

private:
    Ref<SceneObject> _sceneObject;
    TransformData _transformData;
    bool _occlusionEnabled = true;
};

/// Owns occlusion meshes, each of which stays where it is for as long as the manager lives.
class OcclusionMeshManager {
public:
    OrvaneOcclusionMesh& Create(Ref<SceneObject> occlusionMeshSceneObject, bool enabled,
                                const TransformData& transformData);

    void SetOcclusionMeshesActive(bool active);
    void Enable() { SetOcclusionMeshesActive(true); }
    void Disable() { SetOcclusionMeshesActive(false); }

private:
    std::deque<OrvaneOcclusionMesh> _occlusionMeshes;
};

}  // namespace Orvane::AR

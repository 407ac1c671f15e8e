/*
 * Places a scene object at an offset from where it stood, then lets its material, layer and active
 * state be changed as one. The offset is applied once, in the constructor; the copy kept
 * afterwards is a record of it. The manager builds these wrappers in a deque and switches them on
 * or off together.
 */
#include "ar/occlusion/OrvaneOcclusionMesh.h"

#include "engine/render/MeshRenderer.h"

namespace Orvane::AR {

OrvaneOcclusionMesh::OrvaneOcclusionMesh(Ref<SceneObject> sceneObject, bool enabled, const TransformData& transformData)
    : _sceneObject(sceneObject), _transformData(transformData) {
    // The scale is added too, not multiplied: a local scale of 1 with an offset of 0.5 becomes
    // 1.5.
    if (!transformData.IsEmpty()) {
        const TransformData own = GetTransformAsData();
        sceneObject->SetPose({own.position + transformData.position, Euler(own.rotation + transformData.rotation)});
        sceneObject->SetLocalScale(own.localScale + transformData.localScale);
    }
    // This comes last so that an object activated here is already in its final place.
    sceneObject->SetActive(enabled);
}

TransformData OrvaneOcclusionMesh::GetTransformAsData() const {
    return {_sceneObject->Position(), EulerAngles(_sceneObject->Rotation()), _sceneObject->LocalScale()};
}

void OrvaneOcclusionMesh::SetOcclusionMeshState(const Asset<Material>& material, int layer, bool state) {
    SetOcclusionMeshMaterial(material);
    SetOcclusionLayer(layer);
    _occlusionEnabled = state;
}

void OrvaneOcclusionMesh::SetOcclusionMeshMaterial(const Asset<Material>& material) {
    // Inactive renderers are included, or a part activated later would still show its old
    // material.
    for (const auto& renderer : _sceneObject->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        renderer->material = material;
    }
}

void OrvaneOcclusionMesh::SetOcclusionLayer(int layer) {
    _sceneObject->SetLayer(layer);
    for (const Ref<SceneObject>& child : _sceneObject->Children()) child->SetLayer(layer);
}

void OrvaneOcclusionMesh::SetActive(bool active) {
    if (_sceneObject) _sceneObject->SetActive(active);
}

OrvaneOcclusionMesh& OcclusionMeshManager::Create(Ref<SceneObject> occlusionMeshSceneObject, bool enabled,
                                                  const TransformData& transformData) {
    // Growing a deque at its end leaves references to its elements valid, so callers may keep this
    // one. A vector could move its elements.
    return _occlusionMeshes.emplace_back(OrvaneOcclusionMesh(occlusionMeshSceneObject, enabled, transformData));
}

void OcclusionMeshManager::SetOcclusionMeshesActive(bool active) {
    // By index: an object that wakes may add a mesh.
    for (std::size_t i = 0; i < _occlusionMeshes.size(); ++i) _occlusionMeshes[i].SetActive(active);
}

}  // namespace Orvane::AR

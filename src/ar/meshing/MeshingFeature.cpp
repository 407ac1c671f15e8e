/*
 * Puts an ARMeshManager under the AR session's origin in Start, then switches it on and off with
 * this component. The other methods all depend on that manager, which stays null before Start and
 * on devices without meshing; they then do nothing or return an empty list.
 */
#include "ar/meshing/MeshingFeature.h"

#include "ar/OrvaneARMain.h"

namespace Orvane::AR {
namespace {

// Looks at the root's own components, not its children's, and wants exactly a MeshRenderer: a
// derived type does not count.
void CheckHasMeshRenderer(const Prefab& prefab) {
    for (const auto& component : prefab.Root().components) {
        if (*component->type->type == typeid(MeshRenderer)) return;
    }
    throw NullReferenceError(fmt::format("The mesh template '{}' has no mesh filter (a MeshRenderer)", prefab.Name()));
}

}  // namespace

void MeshingFeature::Start() {
    if (!IsMeshingSupported()) return Log::Warning("Meshing is not supported on this device (iOS Pro devices only)");

    const Ref<OrvaneARMain> orvaneARMain = Owner().GetComponent<OrvaneARMain>();
    Utils::CheckObject(orvaneARMain, "orvaneARMain");
    SceneObject& origin = orvaneARMain->GetARContainer()->ARSessionOrigin()->Owner();
    const Ref<SceneObject> holder = CreateObject("ARMeshManager", origin);

    _arMeshManager = origin.GetComponentInChildren<ARMeshManager>();
    // A manager that is already below the origin is used as it is, with its own template and not
    // the one from the settings.
    if (_arMeshManager) return;
    _arMeshManager = holder->AddComponent<ARMeshManager>();
    if (!_meshingFeatureSettings || !_meshingFeatureSettings->meshPrefab) return;
    CheckHasMeshRenderer(*_meshingFeatureSettings->meshPrefab);
    _arMeshManager->meshTemplate = _meshingFeatureSettings->meshPrefab;
}

void MeshingFeature::OnEnable() {
    if (_arMeshManager) _arMeshManager->SetEnabled(true);
}

void MeshingFeature::OnDisable() {
    if (_arMeshManager) _arMeshManager->SetEnabled(false);
}

std::vector<Ref<MeshRenderer>> MeshingFeature::MeshFilters() const {
    if (!_arMeshManager) return {};
    return _arMeshManager->Meshes();
}

// The box is the transform of the object that holds the manager, so anything else on or below that
// object moves and scales with it.
void MeshingFeature::SetBoundingVolume(const Vec3& center, const Vec3& extents) {
    if (!_arMeshManager) return;
    _arMeshManager->Owner().SetLocalPosition(center);
    _arMeshManager->Owner().SetLocalScale(extents);
}

}  // namespace Orvane::AR

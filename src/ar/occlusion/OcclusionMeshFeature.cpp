/*
 * Gives occlusion meshes their material and camera layer, and switches the occlusion camera with
 * the component. Awake loads one folder's materials a single time, and later calls pick from that
 * list by name. Switching occlusion on or off for a mesh takes the same path, with a different
 * material and flag.
 */
#include "ar/occlusion/OcclusionMeshFeature.h"

#include "ar/OrvaneARMain.h"
#include "engine/content/AppArchive.h"

namespace Orvane::AR {
namespace {

std::vector<Asset<Material>> LoadMaterialsIn(std::string_view folder) {
    std::vector<Asset<Material>> materials;
    for (const Path file : Global<AppArchive>().List(Resources::FileOf(folder, ""))) {
        if (file.extension() != ".json") continue;
        // Makes the resource name from the file's path, without the leading folder and the
        // extension: "Resources/Materials/Wall.json" becomes "Materials/Wall".
        const Path resource = file.lexically_relative("Resources").replace_extension();
        materials.push_back(Resources::Load<Material>(resource.string()));
    }
    return materials;
}

}  // namespace

void OcclusionMeshFeature::Awake() {
    _orvaneARMain = OrvaneARMain::Beside(*this, "Unable to find 'OrvaneARMain'");
    _currentOcclusionMaterialName = DefaultOcclusionMeshMaterialName;
    _occlusionMeshMaterials = LoadMaterialsIn(OcclusionMeshMaterialsResourcePath);
}

void OcclusionMeshFeature::OnEnable() {
    _occlusionMeshManager.Enable();
    _orvaneARMain->SetARCameraActive(ARCameraType::Occlusion, true);
}

void OcclusionMeshFeature::OnDisable() {
    _occlusionMeshManager.Disable();
    // Unlike OnEnable, this allows for a main component that is already gone.
    if (_orvaneARMain) _orvaneARMain->SetARCameraActive(ARCameraType::Occlusion, false);
}

OrvaneOcclusionMesh& OcclusionMeshFeature::CreateOcclusionMesh(Ref<SceneObject> occlusionMeshSceneObject,
                                                               const TransformData& transformData) {
    OrvaneOcclusionMesh& mesh = _occlusionMeshManager.Create(occlusionMeshSceneObject, IsEnabled(), transformData);
    // A new mesh gets the current occlusion material even while the feature is disabled.
    EnableOcclusion(mesh);
    return mesh;
}

void OcclusionMeshFeature::EnableOcclusion(OrvaneOcclusionMesh& occlusionMesh) {
    SetOcclusionMeshState(occlusionMesh, GetOcclusionMeshMaterial(_currentOcclusionMaterialName), true);
}

// The mesh changes its material as well as its flag, so the no-occlusion material has to be among
// the loaded ones or this throws. The layer stays that of the occlusion camera.
void OcclusionMeshFeature::DisableOcclusion(OrvaneOcclusionMesh& occlusionMesh) {
    SetOcclusionMeshState(occlusionMesh, GetOcclusionMeshMaterial(DefaultNoOcclusionMaterialName), false);
}

void OcclusionMeshFeature::ToggleOcclusion(OrvaneOcclusionMesh& occlusionMesh, bool toggle) {
    toggle ? EnableOcclusion(occlusionMesh) : DisableOcclusion(occlusionMesh);
}

void OcclusionMeshFeature::SetOcclusionMeshState(OrvaneOcclusionMesh& occlusionMesh, const Asset<Material>& material,
                                                 bool state) {
    occlusionMesh.SetOcclusionMeshState(material, _orvaneARMain->GetARCameraLayer(ARCameraType::Occlusion), state);
}

// Names must match exactly, case included, and the first match in loading order wins.
Asset<Material> OcclusionMeshFeature::GetOcclusionMeshMaterial(std::string_view materialName) const {
    for (const Asset<Material>& material : _occlusionMeshMaterials) {
        if (material->name == materialName) return material;
    }
    // Callers hand the result straight to a mesh, so a missing material stops here, before the
    // mesh is touched.
    throw NullReferenceError(fmt::format("Unable to find occlusion mesh material '{}'", materialName));
}

// Leaves out the material that DisableOcclusion applies, so the list holds only those that can
// serve for occlusion.
std::vector<std::string> OcclusionMeshFeature::GetOcclusionMeshMaterialNames() const {
    std::vector<std::string> names;
    for (const Asset<Material>& material : _occlusionMeshMaterials) {
        if (material->name != DefaultNoOcclusionMaterialName) names.push_back(material->name);
    }
    return names;
}

}  // namespace Orvane::AR

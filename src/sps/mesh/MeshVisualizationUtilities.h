#pragma once

#include "ar/Prelude.h"

/// Loads a location's scanned mesh. Under the location's anchor it lines up with the real surroundings.
namespace Orvane::Kelo::SPS::MeshVisualizationUtilities {

/// Belongs to the task that awaits the load.
struct SpsMeshResult {
    /// Stays empty when the location has no mesh.
    Ref<SceneObject> MeshObject;
};

/// Puts the mesh of the location `folderName` under the anchor, as "spsMesh": from the location's data folder, or
/// else from the resources.
Task SetupSPSMeshCoroutine(Ref<SceneObject> anchorTransform, std::string folderName, SpsMeshResult& resultObject);

// Its steps.

Task TryLoadFromMeshCompressedGlbCoroutine(std::string folderName, Ref<SceneObject> anchorTransform,
                                           SpsMeshResult& meshResult);
/// Imports the location's local mesh file as a new object at the top of the scene.
Task LoadMeshFromGlb(std::string folderName, std::string sceneObjectName, SpsMeshResult& meshResult);

Ref<SceneObject> TryLoadFromResources(Ref<SceneObject> anchorTransform, std::string_view folderName);
/// Throws `NullReferenceError` for a stored tree that holds no mesh renderer.
Ref<SceneObject> GetMeshObject(std::string_view transformedMeshPath, Ref<SceneObject> parentTransform,
                               std::string_view resourceFolderName);

}  // namespace Orvane::Kelo::SPS::MeshVisualizationUtilities

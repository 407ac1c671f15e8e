/*
 * Looks for a location's mesh in two places and hangs what it finds under the anchor. The local
 * .glb file comes first: the file manager loads it, a pool thread parses it, and a scene object is
 * built from the model. If that gives no object, a prefab from the resources takes its place. A
 * source that has nothing logs the fact and leaves the result empty, and this emptiness is what
 * sends the search on to the next source.
 */
#include "sps/mesh/MeshVisualizationUtilities.h"

#include "ar/helpers/LogHelpers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gltf/GltfModel.h"
#include "engine/tasks/ThreadPool.h"
#include "kelo/files/FileManager.h"
#include "sps/config/LocationFolders.h"

namespace Orvane::Kelo::SPS::MeshVisualizationUtilities {
namespace {

using namespace Core::FileManagement;

constexpr const char* MeshObjectName = "spsMesh";
constexpr const char* MeshFileName = "meshCompressed.glb";
constexpr std::string_view SpsMeshFolderName = "SpatialPositioning/Meshes";

constexpr std::string_view LogPrefix = "[MeshVisualizationUtilities] ";

void Tell(std::string_view step, std::string_view text) {
    AR::LogHelpers::Log(fmt::format("{}{}: {}", LogPrefix, step, text));
}

void Warn(std::string_view step, std::string_view text) {
    AR::LogHelpers::LogWarning(fmt::format("{}{}: {}", LogPrefix, step, text));
}

std::string NameOf(Ref<SceneObject> object) {
    // A null object gives an empty name, so the callers can log a failed search without a check of
    // their own.
    return object ? object->Name() : "";
}

/// For a pool thread. Gives nothing for a file that is missing or damaged.
std::optional<GltfModel> Import(const Path& path) {
    // An import error stops here and becomes the same empty result as a missing file. Only the log
    // tells the two apart, as a missing file writes nothing here.
    try {
        if (const std::optional<std::string> bytes = ReadFile(path)) return GltfModel::Import(*bytes);
    } catch (const Error& error) {
        Tell("LoadMeshFromGlb", error.what());
    }
    return std::nullopt;
}

// The folder is used twice, for the prefab and for the texture beside it: "hall" leads to
// "hall/transformedMesh" and "hall/material_0".
Ref<SceneObject> LoadFromResourceFolder(std::string_view folder, Ref<SceneObject> anchor) {
    return GetMeshObject(fmt::format("{}/transformedMesh", folder), anchor, folder);
}

}  // namespace

// The name is taken by value because the coroutine may outlive a caller's temporary. The result is
// a reference, so it has to stay alive until the task ends.
Task SetupSPSMeshCoroutine(Ref<SceneObject> anchorTransform, std::string folderName, SpsMeshResult& resultObject) {
    co_await TryLoadFromMeshCompressedGlbCoroutine(folderName, anchorTransform, resultObject);
    // A failed file load leaves resultObject untouched, so it must come in empty: an object
    // already in it would keep the resources from being tried.
    if (!resultObject.MeshObject) resultObject.MeshObject = TryLoadFromResources(anchorTransform, folderName);
}

Task TryLoadFromMeshCompressedGlbCoroutine(std::string folderName, Ref<SceneObject> anchorTransform,
                                           SpsMeshResult& meshResult) {
    constexpr std::string_view Step = "TryLoadFromMeshCompressedGlbCoroutine";
    Tell(Step, folderName);

    const std::string folder = RelativeLocationFolder(folderName);
    CanLoadFileResult file;
    co_await FileManager::CanLoadFile(folder, MeshFileName, file, "");
    if (!file.CanLoad) co_return Warn(Step, "can't load");
    // The import reads straight from the local folder, so this has to finish first.
    co_await FileManager::LoadFile(folder, MeshFileName, "");

    // A result of its own, so that meshResult changes only after the import has succeeded.
    SpsMeshResult imported;
    co_await LoadMeshFromGlb(folderName, MeshObjectName, imported);
    if (!imported.MeshObject) co_return Warn(Step, "meshObject invalid");

    meshResult = imported;
    // The import leaves the object at the top of the scene. Keeping its local pose makes the
    // mesh's coordinates count from the anchor.
    meshResult.MeshObject->SetParent(anchorTransform, SceneObject::Keep::LocalPose);
    Tell(Step, "End");
}

Task LoadMeshFromGlb(std::string folderName, std::string sceneObjectName, SpsMeshResult& meshResult) {
    constexpr std::string_view Step = "LoadMeshFromGlb";
    Tell(Step, folderName);

    const Path path = LocalLocationFolder(folderName) / MeshFileName;
    // Shared by this coroutine and the pool job, so the slot lives as long as either needs it. The
    // pointer is always set; the optional inside tells whether the import worked.
    const auto model = std::make_shared<std::optional<GltfModel>>();
    // Only reading and parsing are done in the pool job. The scene object is created after the
    // await.
    co_await Global<ThreadPool>().Run([model, path] { *model = Import(path); });
    if (!*model) co_return Warn(Step, "Failed: " + path.string());

    meshResult.MeshObject = CreateObject(std::move(sceneObjectName));
    (*model)->Instantiate(meshResult.MeshObject);
    Tell(Step, "sceneObject: " + NameOf(meshResult.MeshObject));
}

Ref<SceneObject> TryLoadFromResources(Ref<SceneObject> anchorTransform, std::string_view folderName) {
    constexpr std::string_view Step = "TryLoadFromResources";
    Tell(Step, folderName);

    // The name is first tried as a resource path of its own, then below the meshes folder. A miss
    // here logs a warning even if the second try succeeds.
    if (const Ref<SceneObject> mesh = LoadFromResourceFolder(folderName, anchorTransform)) {
        Tell(Step, fmt::format("Found meshObject in: {}", folderName));
        return mesh;
    }
    const Ref<SceneObject> mesh =
        LoadFromResourceFolder(fmt::format("{}/{}", SpsMeshFolderName, folderName), anchorTransform);
    Tell(Step, "meshObject: " + NameOf(mesh));
    return mesh;
}

Ref<SceneObject> GetMeshObject(std::string_view transformedMeshPath, Ref<SceneObject> parentTransform,
                               std::string_view resourceFolderName) {
    constexpr std::string_view Step = "GetMeshObject";
    Tell(Step, transformedMeshPath);

    const Asset<Prefab> transformedMesh = Resources::Load<Prefab>(transformedMeshPath);
    if (!transformedMesh) {
        Warn(Step, "transformedMesh invalid");
        return nullptr;
    }
    const Ref<SceneObject> mesh = Instantiate(transformedMesh, parentTransform);
    mesh->SetName(MeshObjectName);

    // An inactive location has an inactive anchor, which makes the new mesh inactive too. Without
    // this option the search could miss its renderer.
    const Ref<MeshRenderer> renderer = mesh->GetComponentInChildren<MeshRenderer>(Search::IncludeInactive);
    if (!renderer) throw NullReferenceError("MeshRenderer not found in transformed mesh");
    Material& material = *renderer->OwnMaterial();
    material.texture = Resources::Load<Texture>(fmt::format("{}/material_0", resourceFolderName));
    // Draws both sides of each face, so the scan can be seen from inside a room as well as from
    // outside.
    material.cull = CullMode::Off;

    Tell(Step, "meshObject: " + NameOf(mesh));
    return mesh;
}

}  // namespace Orvane::Kelo::SPS::MeshVisualizationUtilities

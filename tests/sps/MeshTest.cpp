/*
 * Checks which source the mesh of a location is loaded from and how it is placed in the scene.
 * Each test runs the loading coroutine on an anchor that is moved and turned. The packed glb file
 * is tried first and the resources after it, and the logged warnings show which steps failed. With
 * neither source the result stays empty.
 */
#include "engine/render/MeshRenderer.h"
#include "sps/config/LocationFolders.h"
#include "sps/mesh/MeshVisualizationUtilities.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Orvane::Kelo::SPS;
using namespace MeshVisualizationUtilities;

constexpr const char* StoredMesh = R"({"position": [1, 2, 3], "children": [
    {"name": "Walls", "components": {"MeshRenderer": {"mesh": "Sphere", "material": {"cull": "Back"}}}}]})";

std::string Warning(std::string_view text) {
    return fmt::format("warning: [MeshVisualizationUtilities] {}", text);
}

class LocationMesh : public RuntimeTest {
protected:
    Ref<SceneObject> Load(const std::string& location) {
        // Away from the origin and turned, so that a mesh placed by the world's axes instead of
        // the anchor's fails the comparison of points.
        anchor = Build(R"({"position": [4, 0, 5], "rotation": [0, 30, 0]})");
        SpsMeshResult result;
        RunTask(SetupSPSMeshCoroutine(anchor, location, result));
        return result.MeshObject;
    }

    Ref<SceneObject> anchor;
};

TEST_F(LocationMesh, TheShippedFilesAreImportedAtTheAnchor) {
    for (const char* location : {"Fountain", "Gate"}) {
        const Ref<SceneObject> mesh = Load(location);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->Name(), "spsMesh");
        EXPECT_EQ(mesh->Parent(), anchor);
        EXPECT_THAT(mesh->TransformPoint(Vec3(1)), IsNear(anchor->TransformPoint(Vec3(1)), 1e-5f));
        EXPECT_TRUE(mesh->GetComponentInChildren<MeshRenderer>());
    }
}

TEST_F(LocationMesh, AFileThatIsDamagedGivesWayToTheResources) {
    WriteContent("Packed/SpatialPositioning/Locations/Pier/meshCompressed.glb", "glTF, but no more");
    WriteContent("Resources/SpatialPositioning/Meshes/Pier/transformedMesh.json", StoredMesh);

    const Ref<SceneObject> mesh = Load("Pier");
    // ElementsAre also fixes the order of the steps. The single GetMeshObject warning is a
    // resource lookup that fails before the stored mesh is found; with no resource at all there
    // are two.
    EXPECT_THAT(TakeProblems(), ElementsAre(Warning("LoadMeshFromGlb: Failed: ") +
                                                LocalLocationFolder("Pier").string() + "/meshCompressed.glb",
                                            Warning("TryLoadFromMeshCompressedGlbCoroutine: meshObject invalid"),
                                            Warning("GetMeshObject: transformedMesh invalid")));
    EXPECT_EQ(mesh->Name(), "spsMesh");
    EXPECT_EQ(mesh->Parent(), anchor);
    EXPECT_EQ(mesh->LocalPosition(), Vec3(1, 2, 3));
    // The stored material says Back, so Off can only have been set while loading.
    EXPECT_EQ(mesh->GetComponentInChildren<MeshRenderer>()->material->cull, CullMode::Off);
}

TEST_F(LocationMesh, WithNoneTheResultStaysEmpty) {
    EXPECT_FALSE(Load("Pier"));
    EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("warning: Failed to load "),
                                            Warning("TryLoadFromMeshCompressedGlbCoroutine: can't load"),
                                            Warning("GetMeshObject: transformedMesh invalid"),
                                            Warning("GetMeshObject: transformedMesh invalid")));

    // A resource that exists but describes an empty object ends in an exception, not in a warning
    // and an empty result.
    WriteContent("Resources/Pier/transformedMesh.json", "{}");
    EXPECT_THROW(TryLoadFromResources(anchor, "Pier"), NullReferenceError);
}

}  // namespace
}  // namespace Tests

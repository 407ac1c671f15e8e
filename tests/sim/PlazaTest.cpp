/*
 * Compares the meshes of the plaza's locations with the plaza that the simulated camera shows, and
 * checks their ground and their compressed files. Meshes are read from the app's archive and
 * instantiated under an anchor. The first test draws the view with and without a mesh, the second
 * casts rays down on it, and the third imports files with one damaged byte.
 */
#include "ar/OrvaneARMain.h"
#include "engine/content/AppArchive.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gltf/GltfModel.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Sim::Plaza;

class PlazaTest : public RuntimeTest {
protected:
    static std::string MeshFile(const Location& location) {
        const auto path = fmt::format("Packed/SpatialPositioning/Locations/{}/meshCompressed.glb", location.name);
        return Global<AppArchive>().Read(path).value();
    }

    static Ref<MeshRenderer> LoadMesh(const Location& location, const Pose& pose = {}) {
        const Ref<SceneObject> anchor = CreateObject("Anchor");
        anchor->SetPose(pose);
        GltfModel::Import(MeshFile(location)).Instantiate(anchor);
        return anchor->GetComponentInChildren<MeshRenderer>();
    }

    static Bitmap Draw() { return Global<Graphics>().DrawNow({135, 300}); }

    /// Above the horizon, where there is no paving.
    static int CountChanges(const Bitmap& before, const Bitmap& after) {
        // With a level view the horizon is in the middle of the picture. Rows count upwards, so of
        // 300 rows those from 150 on are looked at.
        int changes = 0;
        for (int y = before.size.y / 2; y < before.size.y; ++y) {
            for (int x = 0; x < before.size.x; ++x) {
                // The comparison adds 0 or 1. Colour distances up to 0.03 are taken as equal.
                changes += glm::distance(before.ColorAt(x, y).ToVec4(), after.ColorAt(x, y).ToVec4()) > 0.03f;
            }
        }
        return changes;
    }
};

TEST_F(PlazaTest, EachLocationsMeshLinesUpWithTheCameraImage) {
    // Turned before the session starts, so that the session's axes differ from the plaza's and the
    // conversion through Origin below matters.
    Phone().body.Look(140, 0);
    RunTask(Build(R"({"components": {"OrvaneARMain": {}}})")->GetComponent<Orvane::AR::OrvaneARMain>()->Initialize({}));

    for (const Location& location : Locations) {
        const Pose inVenue{location.position, Euler(0, location.yaw, 0)};
        // Seen from the location, the phone stands 1 to the right, 0.2 up and 2.6 behind, and then
        // faces along the location's own yaw.
        Phone().body.position = (inVenue * Pose{{1, 0.2f, -2.6f}}).position;
        Phone().body.Look(location.yaw, 0);
        Frames();
        const Bitmap cameraImage = Draw();

        // Unlit, the mesh has the plaza's own colours, and only hides the trim and the water that it lacks.
        const Ref<MeshRenderer> mesh = LoadMesh(location, Phone().ar.session.Origin().Inverse() * inVenue);
        mesh->OwnMaterial()->lit = false;
        // Even in its right place the mesh changes some pixels, so this count is the measure for
        // the shifted ones.
        const int whenInPlace = CountChanges(cameraImage, Draw());
        for (const Vec3& offset : {Axis::Right, -Axis::Right, Axis::Up, -Axis::Up}) {
            // Each offset replaces the last one, as the position is relative to the anchor. A
            // shift of three centimetres to any of the four sides must already be visible as more
            // changed pixels.
            mesh->Owner().SetLocalPosition(0.03f * offset);
            EXPECT_GT(CountChanges(cameraImage, Draw()), whenInPlace) << location.name << " by " << ToText(offset);
        }
        // The mesh has to go before the next camera image is drawn, or it would be part of that
        // image.
        DestroyImmediate(mesh->Owner());
    }
}

TEST_F(PlazaTest, ALocationIsOpenPavingButForItsHidingPlace) {
    for (const Location& location : Locations) {
        SceneObject& mesh = LoadMesh(location)->Owner();
        mesh.AddComponent<MeshCollider>();
        const auto heightAt = [](const Vec3& spot) {
            // The ray starts nine above the spot and takes the first thing below it. A spot
            // without any ground would have no hit to read.
            return Physics::Raycast({spot + Vec3(0, 9, 0), -Axis::Up})->point.y;
        };

        EXPECT_GT(heightAt(HidingPlace), 1.5f) << location.name;
        for (int step = 0; step < 100; ++step) {
            // Turning by 137.5 degrees a step while the radius grows with the square root spreads
            // the spots evenly over a disc. The last one, step 99, is 0.25 * 9.95 = 2.49 from the
            // centre.
            const Vec3 spot = Euler(0, 137.5f * step, 0) * Vec3(0, 0, 0.25f * std::sqrt(step));
            if (glm::distance(spot, HidingPlace) < 0.5f) continue;
            EXPECT_NEAR(heightAt(spot), 0, 0.01) << location.name << " at " << ToText(spot);
        }
        DestroyImmediate(mesh);
    }
}

TEST_F(PlazaTest, DamageToACompressedMeshIsRefusedOrHarmless) {
    const std::string file = MeshFile(Locations[0]);
    int refused = 0;
    // Stepping by a fortieth of the size tries about forty places from the first byte to near the
    // end, one damaged byte at a time.
    for (std::size_t place = 0; place < file.size(); place += file.size() / 40) {
        std::string damaged = file;
        // The exclusive or flips four bits, so the byte is changed whatever it was.
        damaged[place] ^= 0x55;
        try {
            // Damage may go unnoticed here, but the only exception accepted is InvalidDataError;
            // another would fail the test.
            GltfModel::Import(damaged);
        } catch (const InvalidDataError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace Tests

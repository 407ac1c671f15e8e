/*
 * Runs the AR features against a simulated phone and checks what a user or a caller would notice.
 * The feature cases build from a JSON template, change the phone through Phone() or Play, let
 * frames pass and then compare positions, pixels, service states or logged problems. The fixture
 * names are aliases of two shared fixtures; the Geodesy cases use none, being plain arithmetic.
 * Content has to be written before the start that reads it. TakeProblems empties the list it
 * returns, so a later check sees just what was logged since.
 */
#include "ar/anchors/LocalAnchorFeature.h"
#include "ar/flags/FeatureFlagManager.h"
#include "ar/location/GPSConverter.h"
#include "ar/location/LocationFeature.h"
#include "ar/meshing/MeshingFeature.h"
#include "ar/occlusion/OcclusionFeature.h"
#include "ar/occlusion/OcclusionMeshFeature.h"
#include "engine/render/Graphics.h"
#include "tests/support/ARTest.h"

namespace Tests {
namespace {

using namespace Orvane::AR;
using FeatureFlags = RuntimeTest;
using Location = ARTest;
using Occlusion = ARTest;
using Surroundings = ARTest;

// The entries are deliberately uneven: one is null, one has an extra key, and one gives "active"
// as the text "True". None of this stops the load. A flag past its date stays active and is merely
// warned about.
TEST_F(FeatureFlags, LoadAtStartAndASecondDefinitionMayAskForARestart) {
    WriteContent("Resources/OrvaneAR_FeatureFlags.json", R"({ "featureFlags": [ null,
        { "name": "Old", "description": "", "expiresAfter": "2001-01-01", "active": "True", "owner": "us" },
        { "name": "Off", "description": "", "expiresAfter": "", "active": false },
        { "name": "Twice", "description": "", "expiresAfter": "", "active": true, "requiresRestart": true } ] })");
    Restart();
    EXPECT_TRUE(FeatureFlagManager::IsActive("old"));
    EXPECT_THAT(TakeProblems(), AllOf(SizeIs(2), Each("warning: Feature flag 'Old' is expired.")));
    EXPECT_FALSE(FeatureFlagManager::IsActive("Off"));
    EXPECT_TRUE(FeatureFlagManager::IsActive("Twice"));

    // A name that differs only in case redefines the same flag, and the list keeps the spelling
    // "Twice". The process is already running, so a definition that requires a restart leaves the
    // flag off, although it was on before.
    FeatureFlagManager::LoadFeatureFlags(R"({ "featureFlags": [
        { "name": "TWICE", "description": "", "expiresAfter": "", "active": true, "requiresRestart": true } ] })");
    EXPECT_EQ(FeatureFlagManager::FeatureFlags().back().first, "Twice");
    EXPECT_FALSE(FeatureFlagManager::IsActive("twice"));
    EXPECT_THAT(TakeProblems(),
                ElementsAre(StartsWith("warning: Feature flag 'TWICE' requires restart to be active.")));
}

TEST_F(FeatureFlags, ABrokenResourceLoadsNoFlagAndTheModuleStillStarts) {
    // The second entry lacks "active", and that one gap discards the whole file, including the
    // complete entry before it. The first problem names the path of the gap; the second comes from
    // asking for "Good".
    WriteContent("Resources/OrvaneAR_FeatureFlags.json", R"({ "featureFlags": [
        { "name": "Good", "description": "", "expiresAfter": "", "active": true },
        { "name": "Bad", "description": "", "expiresAfter": "" } ] })");
    Boot();
    EXPECT_FALSE(FeatureFlagManager::IsActive("Good"));
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("featureFlags[1].active"), "warning: Feature flag 'Good' not found."));
    // A direct call lets the exception reach its caller, whereas the failed load at start ended up
    // among the problems.
    EXPECT_THROW(FeatureFlagManager::LoadFeatureFlags("null"), NullReferenceError);
}

TEST_F(FeatureFlags, ExpireWhenTheirDayIsOver) {
    Phone().clock.SetUtcMilliseconds(1'709'251'199'999);  // The last moment of 29 February 2024.
    for (const char* past : {"2024-02-28", "2024/2/28", "02/28/2024", "2024-02-28T23:59:59Z"}) {
        EXPECT_TRUE(FeatureFlagManager::ExpiresAfterToday(past)) << past;
    }
    // The named day itself still counts, so 2024-02-29 lasts to its final millisecond in UTC. An
    // empty date means no expiry and logs nothing. 2023-02-29 does not exist and is handled like
    // unreadable text: a warning, and the flag does not expire.
    for (const char* notPast : {"2024-02-29", "", "2023-02-29", "soon"}) {
        EXPECT_FALSE(FeatureFlagManager::ExpiresAfterToday(notPast)) << notPast;
    }
    EXPECT_THAT(TakeProblems(), ElementsAre("warning: Unable to parse expiration date: 2023-02-29.",
                                            "warning: Unable to parse expiration date: soon."));
}

TEST(Geodesy, MeasuresAndTravelsOnTheSphere) {
    // One degree along the equator is radius * pi / 180, so 111290.92 m implies a sphere with a
    // radius of 6376500 m.
    EXPECT_NEAR(GPSCoordinates::CalculateDistance(0, 0, 0, 1), 111290.92, 0.01);
    EXPECT_NEAR(GPSCoordinates::Bearing({0, 0}, {0, -1}), 270, 1e-9);
    // Antipodes lie half a circumference apart, 6376500 * pi = 20032365.6 m, whatever the
    // latitude. They are hard input for a great-circle formula, where rounding can carry a value
    // just past 1 and turn a root or an arc function into NaN.
    for (double latitude = 0; latitude < 90; latitude += 0.5) {
        EXPECT_NEAR(GPSCoordinates::CalculateDistance(latitude, 0, -latitude, 180), 20'032'365.6, 1) << latitude;
    }

    const GPSCoordinates start(48.5, 9.25);
    const GPSCoordinates end = GPSCoordinates::GetDestinationCoordinate(48.5, 9.25, 500'000, 70);
    EXPECT_NEAR(GPSCoordinates::Distance(start, end), 500'000, 0.01);
    EXPECT_NEAR(GPSCoordinates::Bearing(start, end), 70, 1e-6);
    // The course along a great circle changes on the way: leaving at 70 degrees, one arrives at
    // about 74.9. The heading of the destination is the course on arrival.
    EXPECT_NEAR(end.heading, 74.9, 0.1);

    EXPECT_EQ(GPSCoordinates(90, -180).ToLatLongString(), "(lat: 90.000000, long: -180.000000 )");
    EXPECT_THAT([] { GPSCoordinates(90.000001, 0); },
                ThrowsMessage<ArgumentError>(StrEq("Latitude '90.000001' is out of range")));
    // 111290 m is about one degree here and would end near longitude 180.5. That is not wrapped to
    // -179.5 but rejected.
    EXPECT_THROW(GPSCoordinates::GetDestinationCoordinate(0, 179.5, 111'290, 90), ArgumentError);

    GPSConverter converter;
    converter.SetOrigin(start, {{10, 0, 5}});
    const GPSCoordinates near = GPSCoordinates::GetDestinationCoordinate(48.5, 9.25, 100, 30);
    // x runs east and z north: 100 m at 30 degrees is 50 east and 86.6 north, added to the
    // origin's scene position (10, 0, 5).
    EXPECT_THAT(converter.GPSToUCS(near), IsNear(Vec3(60, 0, 91.6f), 0.01f));
    EXPECT_LT(GPSCoordinates::Distance(converter.UCStoGPS(converter.GPSToUCS(near)), near), 0.2);
}

TEST(Geodesy, ClampsAnyAngle) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Half a turn keeps the sign of its input, as 540 and -540 show. Floats near 2^40 lie at least
    // 65536 apart, so taking off 360 at a time would change nothing; the remainder has to be
    // computed at once and is 16. Infinity has no remainder and comes back as it is.
    for (const auto& [angle, clamped] : {std::pair(540.0f, 180.0f),
                                         {-540, -180},
                                         {-190, 170},
                                         {190, -170},
                                         {720, 0},
                                         {0x1p40f, 16},
                                         {-Infinity, -Infinity}}) {
        EXPECT_EQ(GPSConverter::ClampDegrees(angle), clamped) << angle;
    }
}

TEST_F(Location, CallsBackOnceRunningAndFollowsThePhone) {
    BuildTemplate(R"({ "LocationFeature": { "_locationFeatureSettings": { "useCompass": true } } })");
    LocationFeature& feature = Feature<LocationFeature>();
    int calls = 0;
    feature.AddRunningCallback([&] { ++calls; });
    EXPECT_EQ(feature.LocationInfoGpsCoordinates().latitude(), 0);

    // A callback that is already registered must wait while the feature is disabled, however much
    // time passes.
    feature.SetEnabled(false);
    Wait(1);
    EXPECT_EQ(calls, 0);
    feature.SetEnabled(true);
    EXPECT_THAT(BringUp(), IsEmpty());
    EXPECT_EQ(calls, 1);

    const GPSCoordinates before = feature.LocationInfoGpsCoordinates();
    const float sceneToNorth = GPSConverter::CalculateRotationCompassDelta(Eye());
    // Turns by 40 degrees and then walks 100 m straight ahead, so the bearing between the two
    // fixes must agree with the heading. Eye and compass turn together, which is why the angle
    // between scene and north stays the same.
    Play("look 40 0\nwalk 0 100 0");
    const GPSCoordinates& after = feature.LocationInfoGpsCoordinates();
    EXPECT_NEAR(GPSCoordinates::Distance(before, after), 100, 1);
    EXPECT_NEAR(GPSCoordinates::Bearing(before, after), after.heading, 1);
    EXPECT_NEAR(GPSConverter::CalculateRotationCompassDelta(Eye()), sceneToNorth, 0.01);

    DestroyImmediate(main->Owner());
    EXPECT_EQ(Phone().location.Status(), LocationServiceStatus::Stopped);
    EXPECT_FALSE(Phone().compass.IsEnabled());
}

TEST_F(Location, RunsForAsLongAsItIsAllowedAndHasAUser) {
    LocationManager manager(1, 1);
    // Two distinct addresses to register with, one for each user.
    const int first = 0, second = 0;
    Phone().location.isAllowed = false;
    manager.RegisterLocation(&first);
    EXPECT_EQ(Phone().location.Status(), LocationServiceStatus::Stopped);

    Phone().location.isAllowed = true;
    // The refused attempt does not stand in the way of a later one by the same user. The service
    // now has two users and must outlive the first departure.
    manager.RegisterLocation(&first);
    manager.RegisterLocation(&second);
    Wait(1);
    manager.UnregisterLocation(&second);
    EXPECT_TRUE(manager.IsLocationRunning());
    manager.UnregisterLocation(&first);
    EXPECT_EQ(Phone().location.Status(), LocationServiceStatus::Stopped);
}

TEST_F(Occlusion, AMeshHidesWhatIsBehindItUntilItIsToggledOff) {
    StartTracking(R"({ "OcclusionMeshFeature": {} })");
    OcclusionMeshFeature& feature = Feature<OcclusionMeshFeature>();
    EXPECT_THAT(feature.GetOcclusionMeshMaterialNames(), ElementsAre("Occlusion"));

    const auto middle = [] { return Global<Graphics>().DrawNow({27, 60}).ColorAt(13, 30); };
    const Color cameraImage = middle();
    Build(R"({ "position": [0, 0, 4], "components": {
        "MeshRenderer": { "mesh": "Cube", "material": { "color": "#ff0000", "lit": false } } } })");
    const auto wall = Build(R"({ "position": [5, 0, 2], "components": { "MeshRenderer": { "mesh": "Cube" } } })");

    // The wall stands 5 to the side, and the offset of -5 puts its mesh at (0, 0, 2), between the
    // eye and the red cube at z 4. The cube vanishes and the pixel equals the bare camera image.
    OrvaneOcclusionMesh& mesh = feature.CreateOcclusionMesh(wall, {.position = {-5, 0, 0}});
    EXPECT_EQ(middle(), cameraImage);
    // Toggled off, the mesh is still drawn with a tint, so red is compared with green instead of
    // an exact colour. Disabling the feature further down removes the tint as well.
    feature.ToggleOcclusion(mesh, false);
    EXPECT_GT(middle().r, middle().g + 0.3f) << "The red cube shows through the tinted mesh";
    EXPECT_EQ(wall->Layer(), main->GetARCameraLayer(ARCameraType::Occlusion));
    feature.ToggleOcclusion(mesh, true);
    EXPECT_EQ(middle(), cameraImage);
    feature.SetEnabled(false);
    EXPECT_EQ(middle(), (Color{1, 0, 0, 1}));

    const Ref<SceneObject> late = CreateObject("Late");
    feature.CreateOcclusionMesh(late, {});
    EXPECT_FALSE(late->IsActive());
    // One object with a mesh dies while the feature is off. Enabling has to cope with that and
    // still show the other.
    DestroyImmediate(wall);
    feature.SetEnabled(true);
    EXPECT_TRUE(late->IsActive());
}

TEST_F(Occlusion, SavedOffsetsSurviveANewProcess) {
    TransformSaveData::Save("Wall", {.position = {1.5f, 0, -0.1f}, .rotation = {0, 90, 0}});
    // A position that is not a number is refused, and the offsets saved just before remain stored.
    EXPECT_THROW(TransformSaveData::Save("Wall", {.position = Vec3(std::nanf(""))}), NullReferenceError);
    Restart();
    // Compared as literal text because offsets already stored on a phone are found by this key and
    // read in this shape. A scale that was not set is written as zeros.
    EXPECT_EQ(Phone().preferences.Get("OcclusionMeshOffet_Wall"),
              R"({"position":{"x":1.5,"y":0.0,"z":-0.1},"rotation":{"x":0.0,"y":90.0,"z":0.0},)"
              R"("localScale":{"x":0.0,"y":0.0,"z":0.0}})");
    EXPECT_EQ(TransformSaveData::Load("Wall").position, Vec3(1.5f, 0, -0.1f));
    EXPECT_TRUE(TransformSaveData::Load("Door").IsEmpty());

    // A name without an entry loads as empty, but an entry that holds JSON null is an error.
    Phone().preferences.Set("OcclusionMeshOffet_Door", "null");
    EXPECT_THROW(TransformSaveData::Load("Door"), NullReferenceError);
}

TEST_F(Occlusion, TheModesAndTheHumanStencilLastWhileTheFeatureIsEnabled) {
    StartTracking(R"({ "OcclusionFeature": { "_occlusionFeatureSettings": { "environmentDepthMode": "Fastest",
        "occlusionHumanDepthMode": 2, "occlusionHumanStencilMode": 2, "preferenceMode": "Human" } } })");
    Sim::PhoneSurroundings& surroundings = Phone().ar.session.Surroundings();
    using enum OcclusionQuality;
    // The settings accept names as well as numbers. The same number 2 becomes Best for one human
    // mode and Medium for the other, so the two scales must not be merged.
    EXPECT_EQ(surroundings.OcclusionModes(), (AROcclusionModes{OcclusionPreference::Human, Fastest, Best, Medium}));

    const AROcclusionManager& manager = *Eye().GetComponent<AROcclusionManager>();
    const Asset<Texture> stencil = manager.HumanStencilTexture();
    // The texture was fetched before the person appears, so it has to be updated in place. The
    // person covers the left half of the screen and reaches beyond its height.
    surroundings.ShowPerson(ScreenRect{{0, 0}, {0.5f, 2}});
    EXPECT_EQ(stencil->Pixels().ColorAt(0, 0).r, 1);
    EXPECT_EQ(stencil->Pixels().ColorAt(stencil->Size().x - 1, 0).r, 0);

    Feature<OcclusionFeature>().SetEnabled(false);
    Frames();
    EXPECT_EQ(surroundings.OcclusionModes(), AROcclusionModes());
    EXPECT_FALSE(manager.HumanStencilTexture());
}

TEST_F(Surroundings, ThePavingIsMeshedWithinTheBoundingVolume) {
    WriteContent("Resources/Tile.json", R"({ "name": "Tile", "components": { "MeshRenderer": {} } })");
    StartTracking(R"({ "MeshingFeature": { "_meshingFeatureSettings": { "meshPrefab": "Tile" } } })");
    MeshingFeature& feature = Feature<MeshingFeature>();
    EXPECT_THAT(feature.MeshFilters(), SizeIs(25));

    // A box of 1 by 1 by 1 leaves one of the 25 tiles. The count in the scene shows that the
    // others are gone or hidden, not just missing from the list.
    feature.SetBoundingVolume({0, -1.5f, 0}, {1, 1, 1});
    Play("wait 0.1\ncount Tile");
    EXPECT_THAT(output, ElementsAre("count Tile: 1"));
    EXPECT_THAT(feature.MeshFilters().at(0)->Owner().Position(), IsNear(Vec3(0, -1.5f, -0.5f), 1e-4f));

    // Without its renderer the prefab is refused by name. The restart is what makes the rewritten
    // file count.
    WriteContent("Resources/Tile.json", R"({ "name": "Tile" })");
    Restart();
    StartTracking(R"({ "MeshingFeature": { "_meshingFeatureSettings": { "meshPrefab": "Tile" } } })");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("'Tile' has no mesh filter")));

    Restart();
    Phone().ar.supportsMeshing = false;
    StartTracking(R"({ "MeshingFeature": {} })");
    EXPECT_THAT(TakeProblems(), ElementsAre("warning: Meshing is not supported on this device (iOS Pro devices only)"));
    EXPECT_THAT(Feature<MeshingFeature>().MeshFilters(), IsEmpty());
}

TEST_F(Surroundings, AnAnchoredObjectKeepsItsRealPlaceWhenTheOriginSlips) {
    StartTracking(R"({ "LocalAnchorFeature": {} })");
    const Ref<SceneObject> flag = Build(R"({ "position": [0, 0, 2] })");
    Feature<LocalAnchorFeature>().CreateAnchor(flag);
    EXPECT_EQ(Feature<LocalAnchorFeature>().CreateAnchor(flag).GetSceneObject(), flag);
    Frames();

    // The slip shifts eye and anchored flag alike by -0.3 in the scene, so the flag stays at (0,
    // 0, 2) from the eye. Without its anchor it would remain at x 0 and seem to jump sideways.
    Phone().ar.session.Slip({0.3f, 0, 0});
    Frames();
    EXPECT_THAT(flag->Position(), IsNear(Vec3(-0.3f, 0, 2), 1e-4f));
    EXPECT_THAT(flag->Position() - Eye().Position(), IsNear(Vec3(0, 0, 2), 1e-4f));
    EXPECT_THROW(Feature<LocalAnchorFeature>().CreateAnchor({}), ArgumentError);
}

}  // namespace
}  // namespace Tests

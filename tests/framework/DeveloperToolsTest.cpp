/*
 * Checks two developer overlays and the stencil occlusion that puts the camera image back over
 * virtual objects where a person stands. The overlays are loaded from their prefabs, worked by
 * taps and asked for their state or listened to. The occlusion tests simulate a person in the
 * camera picture, draw the scene and compare pixels. There the feature must first be connected to
 * its managers, and the mask changes only when an update is asked for.
 */
#include "ar/occlusion/OcclusionFeature.h"
#include "framework/overlays/SPSTrackingUI.h"
#include "framework/overlays/SharedDebugTemplateUI.h"
#include "framework/stencil/StencilOcclusionFeature.h"
#include "tests/support/ARTest.h"
#include "tests/support/Pixels.h"

namespace Tests {
namespace {

using namespace Orvane::AR;
using namespace Templates::Shared;
using namespace StencilOcclusion;

// The fixture is an Object as well, so that it can be the owner under which listeners are added
// and removed.
class OverlayTest : public ARTest, public Object {
public:
    void OnStart() { ++starts; }

protected:
    template <class T>
    static Ref<T> Show(const std::string& tree) {
        return Instantiate(Resources::Load<Prefab>("Prefabs/UI/Developer/" + tree))->GetComponent<T>();
    }

    int starts = 0;
};

TEST_F(OverlayTest, TheDebugOverlayShowsWhatItIsToldAndReportsTheWishToQuit) {
    BuildTemplate();
    const auto overlay = Show<SharedDebugTemplateUI>("DebugOverlay");
    overlay->SetOrvaneARMain(main);
    overlay->DebugToggle()->onValueChanged.Add(overlay.Get(), &SharedDebugTemplateUI::ToggleDebug);
    overlay->SetDebugText("Bearing 90");

    Play("check DebugText Bearing 90\ntap DebugToggle");
    EXPECT_FALSE(overlay->DebugPanel()->IsActive());
    EXPECT_FALSE(overlay->QuitTemplate());
    Play("tap QuitToggle");
    EXPECT_TRUE(overlay->QuitTemplate());
}

TEST_F(OverlayTest, AnOverlayNamesWhatItLacks) {
    // These two components are built bare and lack their panels. The prefab loaded after them has
    // its panel and finds no main component in the scene instead, so three problems are expected
    // in this order.
    Build(R"({ "components": { "SharedDebugTemplateUI": {}, "SPSTrackingUI": {} } })");
    Show<SharedDebugTemplateUI>("DebugOverlay");
    Frames();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("_debugPanel is null!"), HasSubstr("uiPanel is null!"),
                                            HasSubstr("Unable to find OrvaneARMain component in scene")));
}

TEST_F(OverlayTest, TheTrackingOverlayAnswersItsButtons) {
    const auto overlay = Show<SPSTrackingUI>("TrackingOverlay");
    std::vector<bool> walls;
    overlay->AddCubeWallToggleListener(this, [&](bool on) { walls.push_back(on); });
    overlay->AddMeshVisualizationModeButtonListener(this, [&] { overlay->SetMeshVisualizationModeText("Occlusion"); });
    overlay->AddStartButtonListener(this, &OverlayTest::OnStart);
    overlay->SetSPSSettingsText(*Resources::Load<Orvane::Kelo::SPS::SPSConfigSettings>("Config/SPSConfigSettings"));

    // Setting the toggle from code reaches the listener as well, so the walls go on here and off
    // with the tap.
    overlay->SetCubeWallToggle(true);
    Play("tap CubeWallToggle\ntap MeshModeButton\ntap SettingsButton\ntap TrackingStartButton");
    EXPECT_THAT(walls, ElementsAre(true, false));
    EXPECT_EQ(FindObject("MeshModeButton")->GetComponentInChildren<Label>()->Text(), "<b>Mesh:</b> <i>Occlusion</i>");
    EXPECT_THAT(FindObject("SettingsText")->GetComponent<Label>()->Text(), StartsWith("SPSConfigSettings: "));

    Play("tap HideUIButton");
    EXPECT_FALSE(FindObject("InfoPanel"));
    overlay->RemoveStartButtonListener(this, &OverlayTest::OnStart);
    // The panel is shown again first, since its buttons are hidden with it. The start button no
    // longer counts because its listener is gone, and the second press of the settings button
    // hides the text.
    Play("tap HideUIButton\ntap TrackingStartButton\ntap SettingsButton");
    EXPECT_FALSE(FindObject("SettingsText"));
    EXPECT_EQ(starts, 1);
}

/// A red wall fills the view, and a person covers its top left quarter, where the camera sees plain sky.
class StencilTest : public ARTest {
protected:
    // Screen points run from 0 to 1 from the bottom left. The person covers x from 0 to 0.5 and y
    // from 0.5 to 1, so just the first point lies on them.
    static constexpr Vec2 OnPerson{0.4f, 0.95f}, BelowPerson{0.4f, 0.25f}, BesidePerson{0.75f, 0.95f};
    static constexpr int Red = 0xff0000;

    StencilTest() {
        StartTracking(R"({ "StencilOcclusionFeature": { "_settings": {} },
            "OcclusionFeature": { "_occlusionFeatureSettings": { "occlusionHumanStencilMode": "Best" } } })");
        Phone().ar.session.Surroundings().ShowPerson(ScreenRect{{0, 0.5f}, {0.5f, 1}});
        feature = Feature<StencilOcclusionFeature>();
    }

    void BuildWall(ARCameraType camera) {
        // The wall hangs on the camera and fills its view. It is unlit, so its pixels are plain
        // red and can be compared directly.
        const auto wall = Build(R"({ "position": [0, 0, 3], "scale": [9, 9, 0.1], "components": { "MeshRenderer":
            { "mesh": "Cube", "material": { "color": "#ff0000", "lit": false } } } })",
                                Eye());
        main->SetSceneObjectARCameraLayer(wall, camera);
    }

    void Connect(Ref<Camera> camera) {
        // The same pass object goes to both managers: one sets it up for the camera and the other
        // lists it for rendering. Both managers then pass into the feature's ownership.
        const auto passes = std::make_shared<StencilOcclusionRendererFeature>();
        auto manager = std::make_unique<StencilOcclusionFeatureManager>(
            camera, StencilOcclusionFeature::GenerateShaderMaterial(), passes, Eye().GetComponent<ARCameraManager>());
        manager->Setup();
        auto listing = std::make_unique<ScriptableRendererFeatureManager>();
        listing->Setup(passes);
        feature->Connect(Eye().GetComponent<AROcclusionManager>(), std::move(manager), std::move(listing));
    }

    Ref<StencilOcclusionFeature> feature;
};

TEST_F(StencilTest, TheCameraImageIsPutBackWhereTheMaskIsSet) {
    // The sky colour is measured before the wall hides it and brought to the range 0 to 255, to be
    // packed as 0xRRGGBB for the comparison below.
    const glm::ivec3 sky = glm::round(Vec3(ColorAt(Screenshot(), OnPerson).ToVec4()) * 255.0f);
    BuildWall(ARCameraType::VFX);
    Connect(main->GetARCamera(ARCameraType::Default));
    // Connecting alone hides nothing; the wall stays whole until the mask is updated.
    EXPECT_THAT(ColorAt(Screenshot(), OnPerson), LooksLike(Red));

    feature->UpdateStencilTexture();
    const Bitmap occluded = Screenshot();
    EXPECT_THAT(ColorAt(occluded, OnPerson), LooksLike(sky.r << 16 | sky.g << 8 | sky.b));
    EXPECT_THAT(ColorAt(occluded, BelowPerson), LooksLike(Red));
    EXPECT_THAT(ColorAt(occluded, BesidePerson), LooksLike(Red));

    // In this mode the mask itself is drawn, white on the person and black elsewhere.
    feature->SetShowMaskMode(true);
    const Bitmap mask = Screenshot();
    EXPECT_THAT(ColorAt(mask, OnPerson), LooksLike(0xffffff));
    EXPECT_THAT(ColorAt(mask, BesidePerson), LooksLike(0));

    // Switching the feature off overrides the mask mode that is still set, and switching it on
    // again brings the occlusion back without a new update.
    feature->SetEnabled(false);
    EXPECT_THAT(ColorAt(Screenshot(), OnPerson), LooksLike(Red));
    feature->SetShowMaskMode(false);
    feature->SetEnabled(true);
    EXPECT_THAT(ColorAt(Screenshot(), OnPerson), Not(LooksLike(Red)));

    // A session that gives no outlines hides nothing.
    Feature<OcclusionFeature>().SetEnabled(false);
    Frames();
    // The update has to run once more so that the old outline is replaced by an empty one.
    feature->UpdateStencilTexture();
    EXPECT_THAT(ColorAt(Screenshot(), OnPerson), LooksLike(Red));

    // Destroying the main object must also take the pass out of the renderer, or it would outlive
    // its owner and reach later tests.
    DestroyImmediate(main->Owner());
    EXPECT_THAT(Global<Graphics>().features, IsEmpty());
}

TEST_F(StencilTest, WithoutItsManagersTheFeatureDoesNothing) {
    // The VFX camera has no camera background, so connecting fails and the feature is left without
    // managers. An update then throws, while switching it off and on and destroying it must pass
    // quietly.
    EXPECT_THAT([&] { Connect(main->GetARCamera(ARCameraType::VFX)); },
                ThrowsMessage<NullReferenceError>("AR CameraBackground expected on camera!"));
    EXPECT_THAT([] { ScriptableRendererFeatureManager().GetRendererFeature(); },
                ThrowsMessage<NullReferenceError>("Stencil Occlusion Renderer Feature is null!"));
    EXPECT_THROW(feature->UpdateStencilTexture(), NullReferenceError);

    feature->SetEnabled(false);
    feature->SetEnabled(true);
    DestroyImmediate(main->Owner());
}

}  // namespace
}  // namespace Tests

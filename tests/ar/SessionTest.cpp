/*
 * Takes the AR session, its cameras and its tracking helpers through start, failure, replacement
 * and shutdown on a simulated phone. The session cases build the main object from a template,
 * bring it up and watch the session state, the container and the problems logged. The camera cases
 * check that the stack repairs itself and that lookups reject what is not a single camera. The
 * chooser and the pose conversions are pure calculations and need no fixture.
 */
#include "ar/cameras/CameraWeightConfigurationChooser.h"
#include "ar/tracking/CameraTracking.h"
#include "ar/tracking/PoseConversions.h"
#include "tests/support/ARTest.h"

namespace Tests {
namespace {

using namespace Orvane::AR;
using enum ARCameraType;
using Session = ARTest;
using CameraStack = ARTest;
using Drift = ARTest;

TEST_F(Session, GoesThroughTheStatesAndTracksWithinASecond) {
    BuildTemplate();
    main->StartTask(main->Initialize([](const std::string& error) { ADD_FAILURE() << error; }));

    std::vector<ARSessionState> states;
    EXPECT_TRUE(WaitUntil(
        [&] {
            // Polled on each check and stored on a change, so the list holds the sequence of
            // states without repeats. The limit of one second covers the whole start.
            if (states.empty() || states.back() != ARSession::State()) states.push_back(ARSession::State());
            return main->GetARContainer()->IsARSessionInitialized();
        },
        1));
    using enum ARSessionState;
    EXPECT_THAT(states, ElementsAre(ARSessionState::None, CheckingAvailability, SessionInitializing, SessionTracking));

    // Losing tracking sends the session state back, but the container stays initialized: that flag
    // tells that the start once succeeded, not that tracking works now.
    Play("set tracking off\nwait 0.1");
    EXPECT_EQ(ARSession::State(), SessionInitializing);
    EXPECT_TRUE(main->GetARContainer()->IsARSessionInitialized());
}

TEST_F(Session, ReportsEachFailureOnceAndInItsOwnTime) {
    // The first three faults are known at once and must be reported without delay. The next two
    // show only as something that does not happen, so they take the full limit of 10 seconds.
    const struct {
        void (*breakIt)(Sim::PhoneAR& ar);
        std::string level;
        std::string text;
        float seconds;
    } cases[] = {
        {[](auto& ar) { ar.hasLoaderManager = false; }, "error", "XR Manager missing", 0},
        {[](auto& ar) { ar.loaderWorks = false; }, "error", "XR loader failed to initialize", 0},
        {[](auto& ar) { ar.isSupported = false; }, "warning", "AR unsupported on this device", 0},
        {[](auto& ar) { ar.sessionServiceStarts = false; }, "error", "AR subsystem did not start", 10},
        {[](auto& ar) { ar.session.canTrack = false; }, "error", "ARSession failed to reach tracking", 10},
        // The two seconds of the install do not count towards the limit.
        {[](auto& ar) { ar.isInstalled = ar.userAgreesToInstall = false; }, "error",
         "ARSession failed to reach tracking", 12.2f},
    };
    for (const auto& [breakIt, level, text, seconds] : cases) {
        // The restart comes first because it gives a fresh phone and a clock at zero, which the
        // time check below relies on. The fault has to be in place before the template wakes.
        Restart();
        breakIt(Phone().ar);
        BuildTemplate();
        EXPECT_THAT(BringUp(), ElementsAre(text));
        EXPECT_THAT(TakeProblems(), ElementsAre(level + ": " + text));
        // Allows 0.3 seconds for frames and polling, so a 10 second limit may end between 10 and
        // 10.3.
        EXPECT_THAT(Time::Now(), AllOf(Ge(seconds), Le(seconds + 0.3f))) << text;
        EXPECT_FALSE(main->GetARContainer()->IsARSessionInitialized());
    }
}

TEST_F(Session, InstallsAMissingServiceAndDoesNotTimeOutWhileGameTimeStands) {
    Phone().ar.isInstalled = false;
    Play("set tracking off");
    // With a scale of zero, game time stands still. The 15 seconds waited below exceed the 10
    // second limit, yet no error may come, so the limit must be counted in game time.
    Time::SetScale(0);
    BuildTemplate();
    const TaskHandle task = main->StartTask(main->Initialize([](const std::string& error) { ADD_FAILURE() << error; }));
    Play("wait 15\nset tracking on\nwait 0.1");
    // A handle tests false once its task has ended.
    EXPECT_FALSE(task);
    EXPECT_TRUE(main->GetARContainer()->IsARSessionInitialized());
}

TEST_F(Session, ASuccessorGetsAFreshOriginAlthoughTheOldRootLeavesAfterItWoke) {
    StartTracking();
    // Turns right by 90 degrees, looks up by 20 and walks 2 m ahead, which is along x.
    Play("look 90 20\nwalk 0 2 0.1");
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(2, 0, 0), 1e-4f));

    const Ref<ARContainer> old = main->GetARContainer();
    DestroyImmediate(main->Owner());
    BuildTemplate();
    // The old container outlives its main object until the next frame, so it leaves after the
    // successor has woken. Its cleanup must not take down what the successor now uses.
    EXPECT_TRUE(old);
    Frames();
    EXPECT_FALSE(old);
    EXPECT_THAT(BringUp(), IsEmpty());
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(0), 1e-4f));
    // The fresh origin takes over position and turn to the side, but not the tilt: the phone still
    // looks up by 20 degrees, because the horizon has to stay level.
    EXPECT_THAT(Eye().Forward(), IsNear(Euler(-20, 0, 0) * Axis::Forward, 1e-4f));

    Play("walk 1 0 0.1");
    // Reinitializing moves the origin to where the phone is now, so the step of 1 m to the side
    // disappears.
    RunTask(main->Reinitialize([](const std::string& error) { ADD_FAILURE() << error; }));
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(0), 1e-4f));

    DestroyImmediate(main->Owner());
    Frames(2);
    EXPECT_EQ(ARSession::State(), ARSessionState::Ready);
    EXPECT_EQ(Global<Scene>().ObjectCount(), 0u);
}

TEST_F(Session, TheNativeHandleComesWithEachConfiguration) {
    StartTracking();
    ARSessionService& service = *main->GetARContainer()->GetARSession()->Service();
    std::vector<void*> handles;
    // Six frames pass below but one handle arrives, since the callback belongs to a configuration
    // and not to a frame.
    service.beforeConfiguration.Add(main.Get(),
                                    [&](const ARNativeHandles& native) { handles.push_back(native.session); });
    Frames(3);
    service.MarkConfigurationChanged();
    Frames(3);
    EXPECT_THAT(handles, ElementsAre(&Phone().ar.session.native));
}

TEST_F(Session, AWakeThatFailsNamesWhatIsMissingAndLeavesNothingBehind) {
    // The layer is looked up by name while the main object wakes, so a project without it fails
    // there. Camera lookups then throw, and destroying the half-built object must still remove all
    // it made.
    std::erase(Global<Layers>().names, CameraManager::OcclusionLayerName);
    BuildTemplate();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Unable to find layer 'Orvane_Occlusion_Render_Cam' (resolved to "
                                                      "index -1). Make sure it is added to your Layers list.")));
    EXPECT_THROW(main->GetARCamera(Default), NullReferenceError);
    DestroyImmediate(main->Owner());
    Frames();
    EXPECT_EQ(Global<Scene>().ObjectCount(), 0u);

    WriteContent("Resources/OrvaneARRoot.json", R"({ "components": { "ARContainer": { "_arSession": null } } })");
    Restart();
    BuildTemplate();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("ARSession is null!")));
    // Bringing up after the failed wake must end with an error for the caller instead of a crash
    // on the null session.
    EXPECT_THAT(BringUp(), ElementsAre("AR subsystem did not start"));
    TakeProblems();
}

TEST_F(CameraStack, IsRebuiltInOrderWithOneLayerForEachOverlay) {
    BuildTemplate();
    Camera& base = *main->GetARCamera(Default);
    const auto vfx = main->GetARCamera(VFX), occlusion = main->GetARCamera(Occlusion);
    const auto postProcess = main->GetARCamera(PostProcess);
    // Wrong order, one camera twice and the occlusion camera missing. One frame is enough to
    // restore the stack.
    base.stack = {postProcess, vfx, vfx};
    Frames();

    EXPECT_EQ(Camera::Main().Get(), &base);
    EXPECT_THAT(base.stack, ElementsAre(vfx, occlusion, postProcess));
    // Each camera draws its own layer and no other, so a culling mask can be turned back into
    // exactly one camera type.
    for (const ARCameraType type : {Default, VFX, Occlusion, PostProcess}) {
        EXPECT_EQ(CameraManager::CullingMaskToARCameraTypes(main->GetARCamera(type)->cullingMask), type);
        EXPECT_EQ(main->GetARCamera(type)->cullingMask, LayerMask::Only(main->GetARCameraLayer(type)));
    }

    main->SetARCameraActive(PostProcess, true);
    EXPECT_THAT(Logged(),
                testing::Contains("OrvaneARMain: SetARCameraActive: arCameraType: PostProcess, active: True"));
    EXPECT_TRUE(postProcess->Owner().IsActive());
    // The object becomes active, but the camera component on it stays disabled; the two switches
    // are separate.
    EXPECT_FALSE(postProcess->IsEnabled());

    const Ref<Camera> extra = CreateObject("Extra")->AddComponent<Camera>();
    main->AttachCameraToARCamera(extra);
    // Attaching twice must leave a single entry, so that one removal is enough. Removal also
    // detaches the camera from its parent.
    main->AttachCameraToARCamera(extra);
    EXPECT_THAT(base.stack, ElementsAre(vfx, occlusion, postProcess, extra));
    main->RemoveCameraFromARCamera(extra);
    EXPECT_THAT(base.stack, SizeIs(3));
    EXPECT_FALSE(extra->Owner().Parent());

    // A lookup needs exactly one type. Nothing, a combination and an undefined value are refused,
    // and the message lists the names or, where there are none, the number.
    for (const auto& bad : {std::pair(None, "None"), {VFX | Occlusion, "VFX, Occlusion"}, {ARCameraType(17), "17"}}) {
        const std::string message = fmt::format("Unable to find camera type '{}'", bad.second);
        EXPECT_THAT([&] { main->GetARCamera(bad.first); }, ThrowsMessage<NullReferenceError>(StrEq(message)));
    }
}

TEST_F(CameraStack, AFacingThatTheDeviceLacksIsUndoneAfterThreeSeconds) {
    for (const bool hasFrontCamera : {true, false}) {
        Restart();
        Phone().ar.session.hasFrontCamera = hasFrontCamera;
        StartTracking();
        const float start = Time::Now();
        RunTask(main->TrySetRequestedCameraFacing(CameraFacingDirection::User));

        // A device with the camera switches at once. Otherwise the request waits 3 seconds for a
        // change and is then taken back, so that it does not differ from what the device shows.
        EXPECT_NEAR(Time::Now() - start, hasFrontCamera ? 0 : 3, 0.05);
        EXPECT_EQ(main->GetRequestedCameraFacing() == CameraFacingDirection::User, hasFrontCamera);
        EXPECT_EQ(Logged().back(), hasFrontCamera ? "Camera facing direction set to `User`"
                                                  : "Camera facing direction failed to change");
    }
}

TEST(ConfigurationChooser, WeighsTheCameraThenTheFeaturesThenTheRank) {
    constexpr auto World = ARFeatures::WorldFacingCamera, User = ARFeatures::UserFacingCamera;
    constexpr auto Position = ARFeatures::PositionAndRotation;
    const auto choose = [](std::vector<ARConfigurationDescriptor> descriptors, ARFeatures requested) {
        return CameraWeightConfigurationChooser().ChooseConfiguration(descriptors, requested).descriptor.identifier;
    };

    // With the right camera on both, the extra feature of 2 beats rank 9 of 1.
    EXPECT_EQ(choose({{1, World, 9}, {2, World | Position}, {3, User | Position}}, World | Position), 2);
    // The right camera outweighs both a matching feature and rank 9.
    EXPECT_EQ(choose({{1, User | Position, 9}, {2, World}}, World | Position), 2);
    // Rank decides between equals, and on a full tie the earlier descriptor wins.
    EXPECT_EQ(choose({{1, World, 0}, {2, World, 1}, {3, World, 1}}, World), 2);
    EXPECT_THROW(choose({}, World), ArgumentError);
    EXPECT_THAT(
        [&] {
            // Asking for both cameras at once cannot be met by a descriptor with one, and the
            // message names the modes requested.
            choose({{1, World}}, World | User);
        },
        ThrowsMessage<ArgumentError>(HasSubstr("camera modes => WorldFacingCamera, UserFacingCamera")));
}

TEST_F(Drift, NeedsALastingSpeedToBeginAndACalmToEnd) {
    StartTracking(R"({ "CameraTracking": {} })");
    const CameraTracking& tracking = Feature<CameraTracking>();

    // Fast turns of the head and a single jump of the origin are not drift, because neither is a
    // lasting speed.
    for (int frame = 0; frame < 60; ++frame) Play(frame % 2 ? "look 170 60" : "look -40 -60");
    Phone().ar.session.Slip({0.5f, 0, 0});
    // 1.4 m in 1 second is too slow, and 0.8 m in 0.4 seconds is 2 m/s but too short.
    Play("wait 1\nwalk 0 1.4 1\nwalk 0 0.8 0.4");
    EXPECT_THAT(Logged(), Not(testing::Contains("CameraTracker: Drift detected")));

    // Another 0.2 seconds at 2 m/s continues the last walk and makes 0.6 in a row, which is
    // enough.
    Play("walk 0 0.4 0.2");
    EXPECT_TRUE(tracking.IsDrifting());
    // 0.6 m/s would not start a drift but keeps one going. The calm must last as well: 0.4 seconds
    // are too short, 0.6 end it.
    Play("walk 0 1.2 2\nwait 0.4");
    EXPECT_TRUE(tracking.IsDrifting());
    Wait(0.2);
    EXPECT_FALSE(tracking.IsDrifting());
}

TEST(PoseConversions, MirrorTheNativeEnginesSpace) {
    const Pose located = LocalizationUtilities::SetTransformFromLocalization({{1, 2, 3}});
    EXPECT_EQ(located.position, Vec3(1, -2, 3));
    EXPECT_LT(Angle(located.rotation, Euler(180, 0, 0)), 0.01f);

    const Pose parent = LocalizationUtilities::SetParentPose({{}, Euler(20, 30, 40)});
    EXPECT_LT(Angle(parent.rotation, Euler(20, 30, -50)), 0.01f);

    const Vec3 point(0.3f, -1, 2), inY(1, -1, 1), inZ(1, 1, -1);
    // Besides a general turn, these are the awkward ones: a half turn, whose w is 0 and which a
    // matrix conversion cannot get from the trace, and a quaternion with negative w.
    for (const Quat& turn : {Quat(), Euler(20, 230, 40), AngleAxis(180, {1, -1, 0}), Quat(0, 0, 0.6f, -0.8f)}) {
        const Mat4 matrix = ComposeMatrix({1, 2, 3}, turn, Vec3(1));
        const Pose mirrored{MatrixConverter::GetPosition(matrix), MatrixConverter::GetRotation(matrix)};
        // Moving a point and then mirroring z must equal mirroring it first and then applying the
        // mirrored pose. The check below does the same for y.
        EXPECT_THAT((mirrored * Pose{point * inZ}).position, IsNear(Vec3(matrix * Vec4(point, 1)) * inZ, 1e-4f));

        const Quat leftHanded = LocalizationUtilities::ConvertQuaternionFromRHToLHCoordinates(turn);
        EXPECT_THAT(leftHanded * (point * inY), IsNear(turn * point * inY, 1e-4f));
    }
}

}  // namespace
}  // namespace Tests

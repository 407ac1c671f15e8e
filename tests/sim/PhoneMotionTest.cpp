/*
 * Moves the simulated phone by script commands and checks the view, the session's camera and the
 * gyroscope that result.
 */
#include "tests/support/ARTest.h"

namespace Tests {
namespace {

using PhoneMotion = ARTest;

TEST_F(PhoneMotion, AimFollowsTheNearestActiveObjectUntilLook) {
    // Away from the start, so that the session's space is not the plaza's.
    Phone().body.position = {3, 1.2f, 4};
    Play("look 120 -10");
    StartTracking();
    const auto looksAt = [&](Ref<SceneObject> target) {
        // A frame has to pass first, because the aim is brought up to date as frames run.
        Frames();
        return Angle(Eye().Forward(), target->Position() - Eye().Position()) < 0.01f;
    };

    Play("aim Bird");
    // The raw string needs its own delimiter: the name contains a bracket followed by a quote,
    // which would end a plain one. The suffix does not keep aim from finding the object.
    const auto far = Build(R"json({ "name": "Bird(Clone)", "position": [-3, 2, -5] })json");
    const auto near = Build(R"({ "name": "Bird", "position": [1, -1, 2], "active": false })");
    EXPECT_TRUE(looksAt(far));
    near->SetActive(true);
    EXPECT_TRUE(looksAt(near));
    near->SetPosition({0, 2, 0});
    EXPECT_TRUE(looksAt(near));
    DestroyImmediate(near);
    Play("walk 1 1 0.1");
    EXPECT_TRUE(looksAt(far));

    Play("look 120 0");
    EXPECT_FALSE(looksAt(far));
    // The session began at yaw 120, and looking there again without any pitch gives its forward
    // axis.
    EXPECT_THAT(Eye().Forward(), IsNear(Axis::Forward, 1e-4f));
}

TEST_F(PhoneMotion, TheCameraStandsStillWhileTrackingIsLostAndKeepsItsOrigin) {
    StartTracking();
    const Sim::NativeSession& native = Phone().ar.session.native;
    Play("set tracking off\nlook 90 0\nwalk 1 2 0.5");
    EXPECT_FALSE(native.isTracking);
    EXPECT_EQ(Eye().Position(), Vec3(0));

    Play("set tracking on\nwait 0.1");
    // At yaw 90 forward is +x and right is -z, so 1 to the right and 2 ahead become (2, 0, -1).
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(2, 0, -1), 1e-4f));
    EXPECT_THAT(native.cameraInVenue.position, IsNear(Sim::Plaza::VisitorStart + Vec3(2, 0, -1), 1e-4f));
}

TEST_F(PhoneMotion, TheGyroscopeReportsTheAttitudeAgainstEastNorthAndUp) {
    Gyroscope& gyroscope = *CurrentPlatform().gyroscope;
    gyroscope.SetEnabled(true);
    const Vec3 outOfTheLens(0, 0, -1);

    EXPECT_THAT(gyroscope.Attitude() * outOfTheLens, IsNear(Vec3(1, 0, 0), 1e-4f));
    Play("look -90 30");
    // Yaw 0 looks east, so -90 looks north. Raised by 30 degrees, the view is cos 30 = sqrt(0.75)
    // north and sin 30 = 0.5 up.
    EXPECT_THAT(gyroscope.Attitude() * outOfTheLens, IsNear(Vec3(0, std::sqrt(0.75f), 0.5f), 1e-4f));
    Play("look -90 -90");
    // With the lens straight down the phone lies flat with its top to the north, which is the
    // attitude without any rotation.
    EXPECT_LT(Angle(gyroscope.Attitude(), Quat()), 0.01f);
}

}  // namespace
}  // namespace Tests

/*
 * Checks helpers that the experiences share: analytics payloads, timed movement, geographic
 * placement, and the spawning, height and clock of flying things. The tests call the helpers
 * directly and use the runtime for what these read from it, such as frame times, the camera and
 * the phone's sensors. Random positions are sampled repeatedly against their bounds.
 */
#include "framework/analytics/AnalyticsEvents.h"
#include "framework/application/SharedTemplateTools.h"
#include "framework/flight/SharedBirdUtils.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Templates::Shared;
using Orvane::AR::GPSCoordinates;
using TemplateTools = RuntimeTest;

TEST_F(TemplateTools, EachAnalyticsEventHasItsObjectNameAndKeysInOrder) {
    const std::array<std::string, 3> cases[] = {
        {"SessionStart", "SessionStart",
         R"("appv":"1.0.0","dtype":"Handheld","dmod":"Orvane Simulated Phone","dosv":"Android OS 14",)"},
        {"SessionEnd", "SessionEnd", R"("rounds":"2",)"},
        {"VideoSaved", "Experience", ""},
        {"Error", "Info", R"("error":"why",)"},
        {"sessionstart", "", ""},
    };
    for (const auto& [event, objectName, keys] : cases) {
        const auto payload = AnalyticsEvents::CreatePayload(event, "s", "u", "id", "name", "2", "why");
        EXPECT_EQ(payload.action, event);
        EXPECT_EQ(payload.objectName, objectName);
        EXPECT_EQ(payload.metadata.ToString(),
                  '{' + keys + R"("idsess":"s","idanon":"u","experienceID":"id","experienceName":"name"})");
    }
}

TEST_F(TemplateTools, ScalingArrivesAndMovingStopsOneFrameShort) {
    const Ref<SceneObject> object = CreateObject("Thing");
    Frames();
    RunTask(SharedTemplateTools::ScaleFromTo(object, Vec3(1), Vec3(3), 0.5f));
    EXPECT_EQ(object->LocalScale(), Vec3(3));
    RunTask(SharedTemplateTools::MoveTo(object, {6, 0, 0}, 0.995f));
    // The last whole frame before 0.995 seconds is the 59th, at 0.983 seconds, which gives 6 *
    // 0.983 / 0.995 = 5.93. Unlike scaling, moving does not snap to its target afterwards.
    EXPECT_THAT(object->Position(), IsNear(Vec3(5.93f, 0, 0), 0.01));

    // A null object ends as a logged problem, and the task still finishes.
    RunTask(SharedTemplateTools::MoveTo({}, {}, 1));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("NullReferenceError")));
}

TEST_F(TemplateTools, RelativeCoordinatesAreTurnedByThePosesHeading) {
    GPSCoordinates pose(10, 20), user(0, 0), north(0.001, 0);
    // A heading of -270 is the same as 90, so a point due north of the user must land due east of
    // the pose, at the same distance. The altitudes add up to 5 + 2 = 7.
    pose.heading = -270;
    pose.altitude = 5;
    north.altitude = 2;
    const GPSCoordinates placed = SharedTemplateTools::CalculateRelativeCoordinates(pose, user, north);
    EXPECT_NEAR(GPSCoordinates::Bearing(pose, placed), 90, 0.01);
    EXPECT_NEAR(GPSCoordinates::Distance(pose, placed), GPSCoordinates::Distance(user, north), 0.01);
    EXPECT_EQ(placed.altitude, 7);
    EXPECT_EQ(placed.heading, 90);

    // The match is case sensitive, which drops "Gate", and the excluded text "old" drops
    // "gate-old" although it contains "gate".
    EXPECT_THAT(SharedTemplateTools::FilterBySubstring({"gate-old", "Gate", "gate", "pond"}, "gate", {"old"}),
                ElementsAre("gate"));
}

TEST_F(TemplateTools, ReplacementsAppearInTheRingAndOutOfView) {
    const Ref<Camera> camera =
        Build(R"({"position": [1, 2, 3], "components": {"Camera": {}}})")->GetComponent<Camera>();
    for (int i = 0; i < 200; ++i) {
        const Vec3 offset = SharedBirdUtils::GetSpawnPosOffScreen(*camera, 2, 3) - Vec3(1, 2, 3);
        EXPECT_EQ(offset.y, 0);
        // The distance may be anything from 2 to 3; the extra 0.001 allows for rounding.
        EXPECT_NEAR(glm::length(offset), 2.5, 0.501);
        EXPECT_GT(Angle(offset, Axis::Forward), 14);
    }
}

TEST_F(TemplateTools, TheHeightIsLockedOnlyWhileAGyroscopePointsLow) {
    const auto lockedHeight = [&](const std::string& script) {
        // Each case restarts the runtime so that the view and gyroscope setting of the one before
        // do not carry over.
        Restart();
        Play(script + "\nwait 0.1");
        return SharedBirdUtils::LockVectorToElevationMinimum({1, 2, 3}, -50).y;
    };
    EXPECT_EQ(lockedHeight("look 0 -80"), 0);
    EXPECT_EQ(lockedHeight("look 0 30"), 2);
    EXPECT_EQ(lockedHeight("look 0 -80\nset gyroscope off"), 2);
    // A positive pitch looks down, so 60 gives an elevation of -60, whatever the yaw.
    EXPECT_NEAR(SharedBirdUtils::Elevation(Euler(60, 90, 0)), -60, 0.01);
}

TEST_F(TemplateTools, TheFlightClockJumpsOnResumeAndThenStartsOver) {
    Wait(10);
    SharedBirdUtils::AnimationTimeData clock{.JustResumed = true, .AnimationSpeed = 2, .AnimationLength = 4};
    SharedBirdUtils::UpdateAnimationTimeData(clock);
    // Resuming sets the clock to the 10 elapsed seconds times the speed of 2, even though 20 is
    // past the length of 4.
    EXPECT_NEAR(clock.CurrAnimationTime, 20, 0.01);
    SharedBirdUtils::UpdateAnimationTimeData(clock);
    // One more frame adds 2 / 60 to a clock that is back at 0. As 20 is a multiple of 4, wrapping
    // round and starting over look the same here.
    EXPECT_NEAR(clock.CurrAnimationTime, 2.0 / 60, 1e-4);
}

}  // namespace
}  // namespace Tests

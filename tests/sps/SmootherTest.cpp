/*
 * Checks how raw pose predictions become a smoothed pose. Predictions go in with their inlier
 * count, and the tests read back the pose, the confidence and, for the average, its weight.
 * Simulated waits and frames drive what depends on time, while the bare filter is given its
 * timestamps. The factory is checked for the types it accepts on each kind of platform.
 */
#include "sps/smoothers/AveragePoseSmoother.h"
#include "sps/smoothers/OneEuroSmoother.h"
#include "sps/smoothers/SmootherFactory.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Orvane::Kelo::SPS;

Pose AtX(float x) {
    return {{x, 0, 0}};
}

class Smoothers : public RuntimeTest {
protected:
    // Tests change these settings after the smoothers are built and expect the change to count, so
    // a smoother must not work on a copy. They are declared first because members are constructed
    // in this order.
    AveragePoseSmootherSettings averageSettings;
    OneEuroSmootherSettings oneEuroSettings;
    AveragePoseSmoother average{averageSettings};
    OneEuroSmoother oneEuro{oneEuroSettings};
    SmootherFactory factory{oneEuroSettings, averageSettings};
};

TEST_F(Smoothers, TheAverageWeighsByInliersAndEasesOnceConfident) {
    average.SetRawPredictionData(AtX(2), 100);
    EXPECT_FALSE(average.IsConfident());
    EXPECT_FLOAT_EQ(average.Weight(), 90);
    EXPECT_FLOAT_EQ(average.GetCurrentPose().position.x, 2);

    // The new inliers join the old weight before it fades: (90 + 100) * 0.9 = 171. The average is
    // (90 * 2 + 100 * 3) / 190, about 2.53, and the current pose moves a quarter of the way there
    // from 2.
    average.SetRawPredictionData(AtX(3), 100);
    EXPECT_TRUE(average.IsConfident());
    EXPECT_FLOAT_EQ(average.Weight(), 171);
    EXPECT_FLOAT_EQ(average.AveragePose().position.x, 2 + 100 / 190.0f);
    EXPECT_FLOAT_EQ(average.GetCurrentPose().position.x, 2 + 25 / 190.0f);

    average.Reset();
    EXPECT_FALSE(average.IsConfident());
    average.SetRawPredictionData(AtX(-5), 40);
    EXPECT_FLOAT_EQ(average.GetCurrentPose().position.x, -5);
}

TEST_F(Smoothers, TheAverageDropsWhatLeansOrHasNoWeight) {
    // Only the tilt decides: 8 degrees is dropped and 6 is kept, with the same turn of 120.
    average.SetRawPredictionData({Vec3(1), Euler(8, 120, 0)}, 100);
    average.SetRawPredictionData(AtX(1), 0);
    EXPECT_EQ(average.ConfidentPredictionCount(), 0);

    average.SetRawPredictionData({Vec3(2), Euler(6, 120, 0)}, 100);
    EXPECT_THAT(average.GetCurrentPose().position, IsNear(Vec3(2), 1e-6f));
}

TEST_F(Smoothers, ABatchJoinsTheAverageWhenItsTimeIsUp) {
    averageSettings.minBatchTimeInSeconds = 0.5f;
    average.SetRawPredictionData(AtX(0), 100);
    average.SetRawPredictionData(AtX(1), 30);
    Wait(0.4);
    average.SetRawPredictionData(AtX(1), 30);
    EXPECT_EQ(average.ConfidentPredictionCount(), 1);

    Wait(0.2);
    // After 0.6 seconds the three waiting predictions join together: (90 * 0 + 30 * 1 + 30 * 1 +
    // 30 * 4) / 180 = 1. The weight fades afterwards, once for each of them.
    average.SetRawPredictionData(AtX(4), 30);
    EXPECT_EQ(average.ConfidentPredictionCount(), 4);
    EXPECT_FLOAT_EQ(average.AveragePose().position.x, 1);
    EXPECT_FLOAT_EQ(average.Weight(), 180 * 0.9f * 0.9f * 0.9f);
}

TEST_F(Smoothers, InitialConfidenceNeedsAgreementInARow) {
    averageSettings.useInitialConfidence = true;
    averageSettings.initialConfidenceThreshold = 3;
    // The jump to 0.3 breaks the run that 0, 0 began, and the new run is still too short at the
    // fifth pose. Another 0.1 completes it, and the distant 9 after that does not prevent
    // confidence.
    for (const float x : {0.0f, 0.0f, 0.3f, 0.1f, 0.1f}) {
        average.SetRawPredictionData(AtX(x), 100);
        EXPECT_FALSE(average.IsConfident()) << x;
    }
    average.SetRawPredictionData(AtX(0.1f), 100);
    average.SetRawPredictionData(AtX(9), 100);
    EXPECT_TRUE(average.IsConfident());
}

TEST_F(Smoothers, TheAverageCanFadeByTimeInstead) {
    averageSettings.useDecayByTime = true;
    average.SetRawPredictionData(AtX(0), 100);
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        average.GetCurrentPose();
    }
    // The weight has halved from 100 although no further prediction came in.
    EXPECT_NEAR(average.Weight(), 50, 0.01);
}

TEST(OneEuroFilter, FollowsItsFormulaAndSurvivesABadClock) {
    const auto second = [](double timestamp) {
        OneEuroFilter filter(0.25, 1);
        EXPECT_EQ(filter.Filter(0, 10), 0);
        return filter.Filter(1, timestamp);
    };
    // With a step of 0.5 the speed is 2, smoothed to about 1.517. That raises the cutoff to 0.25 +
    // 1 * 1.517 = 1.767, which gives the new value a share of about 0.847.
    EXPECT_NEAR(second(10.5), 0.847362, 1e-5);
    // A clock that stands still or runs backwards counts as a step of one millisecond.
    EXPECT_NEAR(second(10), second(10.001), 1e-9);
    EXPECT_NEAR(second(3), second(10.001), 1e-9);
}

TEST_F(Smoothers, OneEuroStartsAtItsFirstEstimateAndKeepsToOneHemisphere) {
    oneEuroSettings.UpdateLerpFactor = 0.5f;
    oneEuro.SetRawPredictionData({Vec3(1), Euler(0, 40, 0)}, 1);
    EXPECT_TRUE(oneEuro.IsConfident());
    EXPECT_THAT(oneEuro.GetCurrentPose().position, IsNear(Vec3(1), 1e-6f));

    Wait(0.3);
    // The negated quaternion is the same rotation. Blended without a change of sign it would pull
    // the pose far off; here the yaw stays below 45, halfway from 40 to 50.
    oneEuro.SetRawPredictionData({Vec3(1), -Euler(0, 50, 0)}, 1);
    EXPECT_THAT(EulerAngles(oneEuro.GetCurrentPose().rotation).y, AllOf(Gt(41), Lt(45)));

    oneEuro.Reset();
    EXPECT_FALSE(oneEuro.IsConfident());
    oneEuro.SetRawPredictionData(AtX(7), 1);
    EXPECT_THAT(oneEuro.GetCurrentPose().position, IsNear(Vec3(7, 0, 0), 1e-6f));
}

TEST_F(Smoothers, TheFactoryRefusesTypesWithoutASmootherExceptInTheEditor) {
    for (const SmootherType type : {SmootherType::Average, SmootherType::OneEuro, SmootherType::None}) {
        EXPECT_EQ(factory.Create(type)->GetCurrentPose().rotation, ZeroPose.rotation);
        EXPECT_FALSE(factory.Create(type)->IsConfident());
    }
    EXPECT_THROW(factory.Create(SmootherType::OneShot), ArgumentError);
    EXPECT_THROW(factory.Create(SmootherType::LowPass), ArgumentError);

    // In the editor a type refused above yields a smoother that is confident before any estimate.
    Phone().platform.kind = PlatformKind::Editor;
    EXPECT_TRUE(factory.Create(SmootherType::LowPass)->IsConfident());
}

}  // namespace
}  // namespace Tests

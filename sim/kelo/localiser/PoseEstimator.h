#pragma once

#include <random>
#include <vector>

#include "sim/kelo/localiser/LocationDatabase.h"

namespace Sim::Kelo {

struct Estimate {
    bool isValid = false;
    Engine::Pose locationInCamera;
    int numTotalPoints = 0;
    int numMatchedPoints = 0;
    int numInliers = 0;
};

/// Errs as a real localiser does, knowing the truth: it is always a little out, now and then plainly wrong, and the
/// less of a location it sees the fewer inliers it has and the longer it takes to find it. It serves one location, and
/// the same questions get the same answers on every run.
class PoseEstimator {
public:
    /// How far a good estimate is out at most, along and about each axis: metres and degrees.
    static constexpr float PositionNoise = 0.008f;
    static constexpr float AngleNoise = 0.25f;
    /// An outlier never has more inliers than this.
    static constexpr int OutlierInliers = 45;

    Estimate Locate(const LocationDatabase& database, const Engine::Pose& cameraInVenue);

private:
    Engine::Pose SmallError();
    Engine::Pose GrossError();

    float Between(float low, float high);
    Engine::Vec3 Jitter(float reach);

    std::mt19937 _random;
    /// Gathered since the location came into view; at 1 it is found.
    float _evidence = 0;
};

}  // namespace Sim::Kelo

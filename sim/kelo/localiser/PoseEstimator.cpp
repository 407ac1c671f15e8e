#include "sim/kelo/localiser/PoseEstimator.h"

#include <algorithm>
#include <cmath>

namespace Sim::Kelo {

using namespace Engine;

namespace {

constexpr float OutlierChance = 0.04f;
/// With fewer there is no pose.
constexpr int FewestInliers = 12;
/// With this many one picture is enough to find a location. With half as many it takes four.
constexpr float AmpleInliers = 200;

/// How well a point is seen, from 0 to 1. The view is wider than the lens's, as if the last few pictures were
/// remembered, so that a visitor who looks about a scene does not lose it.
float Visibility(const Vec3& pointInCamera) {
    const float distance = glm::length(pointInCamera);
    if (distance == 0) return 0;
    const float degreesOffAxis = glm::degrees(std::acos(std::clamp(pointInCamera.z / distance, -1.0f, 1.0f)));
    return (1 - glm::smoothstep(45.0f, 85.0f, degreesOffAxis)) * (1 - glm::smoothstep(15.0f, 30.0f, distance));
}

}  // namespace

Estimate PoseEstimator::Locate(const LocationDatabase& database, const Pose& cameraInVenue) {
    const Pose truth = cameraInVenue.Inverse() * database.origin;
    float recognised = 0;
    for (std::size_t i = 0; i < database.points.size(); ++i) {
        recognised +=
            Visibility(truth.position + truth.rotation * database.points[i]) * Clamp01(database.distinctness[i]);
    }

    Estimate estimate{.numTotalPoints = static_cast<int>(database.points.size()),
                      .numMatchedPoints = static_cast<int>(recognised),
                      .numInliers = static_cast<int>(recognised * Between(0.8f, 0.9f))};
    const float ampleness = static_cast<float>(estimate.numInliers) / AmpleInliers;
    _evidence = estimate.numInliers < FewestInliers ? 0 : std::min(_evidence + ampleness * ampleness, 1.0f);
    if (_evidence < 1) {
        estimate.numInliers = std::min(estimate.numInliers, FewestInliers - 1);
        return estimate;
    }

    const bool isOutlier = Between(0, 1) < OutlierChance;
    estimate.isValid = true;
    estimate.locationInCamera = truth * (isOutlier ? GrossError() : SmallError());
    if (isOutlier) estimate.numInliers = std::min(estimate.numInliers, OutlierInliers);
    return estimate;
}

Pose PoseEstimator::SmallError() {
    return {Jitter(PositionNoise), Quat(glm::radians(Jitter(AngleNoise)))};
}

/// A false match has no reason to stand upright.
Pose PoseEstimator::GrossError() {
    const float bearing = Between(0, glm::two_pi<float>());
    const float lean = glm::radians(Between(12, 25));
    return {Jitter(0.5f), glm::angleAxis(lean, Vec3(std::cos(bearing), 0, std::sin(bearing)))};
}

float PoseEstimator::Between(float low, float high) {
    // The standard fixes the generator's output, but not that of its distributions.
    return std::lerp(low, high, static_cast<float>(_random() >> 8) * 0x1p-24f);
}

Vec3 PoseEstimator::Jitter(float reach) {
    return {Between(-reach, reach), Between(-reach, reach), Between(-reach, reach)};
}

}  // namespace Sim::Kelo

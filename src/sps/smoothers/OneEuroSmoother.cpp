/*
 * Filters each estimate into a target pose, while GetCurrentPose eases the current pose towards
 * that target, so estimates and frames may come at different rates. All components of an estimate
 * share one timestamp. The inlier count has no influence.
 */
#include "sps/smoothers/OneEuroSmoother.h"

namespace Orvane::Kelo::SPS {
namespace {

constexpr float DegenerateLength = 1e-5f;

// Works on its own copy of the value, and needs at least one filter for each component.
template <class Components>
Components FilterEach(std::span<OneEuroFilter> filters, Components value, double timestamp) {
    for (int i = 0; i < Components::length(); ++i)
        value[i] = static_cast<float>(filters[i].Filter(value[i], timestamp));
    return value;
}

}  // namespace

void OneEuroSmoother::SetRawPredictionData(const Pose& pose, int /*numInliers*/) {
    // The first estimate after a start or a reset is taken whole, so the pose does not glide in
    // from an old place. It also gives the sign check below a rotation to compare with.
    if (std::exchange(_firstTime, false)) _currentPose = _targetPose = pose;

    using namespace std::chrono;
    const double now = duration<double>(floor<milliseconds>(_clock.Monotonic())).count();
    _targetPose.position = FilterEach(_positionFilters, pose.position, now);

    // A quaternion and its negative are one rotation, but what lies between them is not.
    const Quat nearSide = glm::dot(pose.rotation, _targetPose.rotation) < 0 ? -pose.rotation : pose.rotation;
    const Quat filtered = FilterEach(_rotationFilters, nearSide, now);
    const float length = glm::length(filtered);
    // Filtering the components separately does not keep the quaternion at unit length. One close
    // to zero has no usable direction, and dividing by its length would blow up.
    _targetPose.rotation = length > DegenerateLength ? filtered / length : ZeroPose.rotation;
}

Pose OneEuroSmoother::GetCurrentPose() {
    _currentPose = Blend(_currentPose, _targetPose, _settings.UpdateLerpFactor);
    return _currentPose;
}

// The poses themselves stay, so GetCurrentPose goes on returning the old place until the next
// estimate, while IsConfident says false.
void OneEuroSmoother::Reset() {
    _firstTime = true;
    for (OneEuroFilter& filter : _positionFilters) filter.Reset();
    for (OneEuroFilter& filter : _rotationFilters) filter.Reset();
}

// Like the three setters below, it retunes the running filters without losing their history, and
// leaves the settings object as it was.
void OneEuroSmoother::UpdateMinCutoffPosition(float cutoff) {
    for (OneEuroFilter& filter : _positionFilters) filter.MinCutoffFrequency = cutoff;
}

void OneEuroSmoother::UpdateBetaPosition(float beta) {
    for (OneEuroFilter& filter : _positionFilters) filter.Beta = beta;
}

void OneEuroSmoother::UpdateMinCutoffRotation(float cutoff) {
    for (OneEuroFilter& filter : _rotationFilters) filter.MinCutoffFrequency = cutoff;
}

void OneEuroSmoother::UpdateBetaRotation(float beta) {
    for (OneEuroFilter& filter : _rotationFilters) filter.Beta = beta;
}

}  // namespace Orvane::Kelo::SPS

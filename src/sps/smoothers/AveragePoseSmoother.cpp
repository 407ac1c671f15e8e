/*
 * Blends incoming estimates into an open batch, folds each closed batch into the average, and
 * eases the shown pose towards that average on each GetCurrentPose. The weights are its memory:
 * decay shrinks the old weight, so that later batches pull harder. Confidence needs enough merged
 * estimates and, if so configured, a run of batches that agree with the average.
 */
#include "sps/smoothers/AveragePoseSmoother.h"

#include <cmath>

namespace Orvane::Kelo::SPS {

void AveragePoseSmoother::SetRawPredictionData(const Pose& pose, int numInliers) {
    // Turning about the vertical leaves this angle at 0, so only lean counts.
    if (Angle(Axis::Up, pose.rotation * Axis::Up) > _settings.deviationFromUpThreshold) return;
    // With no weight it has nothing to add, and its share of an empty batch would be 0 / 0.
    if (numInliers <= 0) return;

    const auto now = std::chrono::floor<std::chrono::milliseconds>(_clock.Monotonic());
    if (_batch.count == 0) _batch.startTime = now;

    const auto weight = static_cast<float>(numInliers);
    _batch.weight += weight;
    // A running weighted mean: after 30 inliers, an estimate with 10 gets a share of 10 / 40 =
    // 0.25. The first gets 1 and so replaces the empty pose.
    _batch.pose = Blend(_batch.pose, pose, weight / _batch.weight);
    ++_batch.count;

    const auto openFor = static_cast<float>((now - _batch.startTime).count());
    // Without any weight there is no average yet, so the first batch closes at once. Later ones
    // close on the first estimate that arrives after the minimum time; at 0 each estimate is a
    // batch.
    if (_weight == 0 || openFor >= std::trunc(_settings.minBatchTimeInSeconds * 1000)) CloseBatch();
}

Pose AveragePoseSmoother::GetCurrentPose() {
    SetTarget(_averagePose);
    _currentPose = Blend(_previousPose, _targetPose, _settings.lerpFactor);
    _previousPose = _currentPose;
    // The power of the frame time makes the fading independent of frame rate: 0.5 leaves half
    // after one second, in 30 frames or in 60.
    if (_settings.useDecayByTime) _weight *= std::pow(_settings.decayByTime, Time::Delta());
    return _currentPose;
}

void AveragePoseSmoother::Reset() {
    _averagePose = {};
    _weight = 0;
    _confidentPredictionCount = 0;
    _batch = {};
    _initialConfidence = false;
    _initialConfidenceCount = 0;
}

bool AveragePoseSmoother::IsConfident() const {
    return _confidentPredictionCount >= _settings.confidentPredictionThreshold &&
           (_initialConfidence || !_settings.useInitialConfidence);
}

void AveragePoseSmoother::SetTarget(const Pose& pose) {
    _targetPose = pose;
    // Until there is confidence the blend starts at the target itself, so the pose jumps there
    // instead of gliding.
    if (!IsConfident()) _previousPose = pose;
}

void AveragePoseSmoother::CloseBatch() {
    _weight += _batch.weight;
    _averagePose = Blend(_averagePose, _batch.pose, _batch.weight / _weight);
    if (_settings.useInitialConfidence && !_initialConfidence) CountAgreement();
    // Fades as single estimates would: a batch of 3 at 0.9 keeps 0.729. It follows the blend, so
    // the new batch joins at full weight.
    if (!_settings.useDecayByTime) _weight *= std::pow(_settings.decay, static_cast<float>(_batch.count));

    _confidentPredictionCount += _batch.count;
    _batch = {};
}

void AveragePoseSmoother::CountAgreement() {
    if (glm::distance(_averagePose.position, _batch.pose.position) < _settings.positionThreshold) {
        // Once true it stays so until Reset, because CloseBatch then stops calling this.
        _initialConfidence = ++_initialConfidenceCount >= _settings.initialConfidenceThreshold;
    } else {
        _initialConfidenceCount = 0;
    }
}

}  // namespace Orvane::Kelo::SPS

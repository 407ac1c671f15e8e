#pragma once

#include "engine/platform/Clock.h"
#include "sps/Poses.h"
#include "sps/smoothers/ISmoother.h"
#include "sps/smoothers/SmootherSettings.h"

namespace Orvane::Kelo::SPS {

/// A running average of the upright estimates, weighted by their inliers, in which the old ones fade.
/// Estimates are gathered in batches, and a batch joins the average as one. `settings` outlives it.
class AveragePoseSmoother final : public ISmoother {
public:
    explicit AveragePoseSmoother(const AveragePoseSmootherSettings& settings) : _settings(settings) {}

    void SetRawPredictionData(const Pose& pose, int numInliers) override;
    Pose GetCurrentPose() override;
    void Reset() override;
    bool IsConfident() const override;

    void SetTarget(const Pose& pose);

    const AveragePoseSmootherSettings& ConfigSettings() const { return _settings; }
    const Pose& CurrentPose() const { return _currentPose; }
    const Pose& PreviousPose() const { return _previousPose; }
    const Pose& TargetPose() const { return _targetPose; }
    const Pose& AveragePose() const { return _averagePose; }
    /// The estimates in the average.
    int ConfidentPredictionCount() const { return _confidentPredictionCount; }
    float Weight() const { return _weight; }

private:
    struct Batch {
        std::chrono::milliseconds startTime{};
        Pose pose;
        float weight = 0;
        int count = 0;
    };

    void CloseBatch();
    void CountAgreement();

    const AveragePoseSmootherSettings& _settings;
    const Clock& _clock = *CurrentPlatform().clock;

    Pose _currentPose = ZeroPose;
    Pose _previousPose = ZeroPose;
    Pose _targetPose = ZeroPose;
    Pose _averagePose = ZeroPose;
    float _weight = 0;
    int _confidentPredictionCount = 0;

    Batch _batch;
    bool _initialConfidence = false;
    int _initialConfidenceCount = 0;
};

}  // namespace Orvane::Kelo::SPS

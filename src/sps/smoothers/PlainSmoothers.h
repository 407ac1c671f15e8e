#pragma once

#include "sps/Poses.h"
#include "sps/smoothers/ISmoother.h"

namespace Orvane::Kelo::SPS {

/// Shows the latest estimate as it is.
class NoneSmoother final : public ISmoother {
public:
    void SetRawPredictionData(const Pose& pose, int /*numInliers*/) override {
        _currentPose = pose;
        _hasPose = true;
    }
    Pose GetCurrentPose() override { return _currentPose; }
    void Reset() override {
        _currentPose = {};
        _hasPose = false;
    }
    bool IsConfident() const override { return _hasPose; }

private:
    Pose _currentPose = ZeroPose;
    bool _hasPose = false;
};

/// The editor has no venue to look at, so there every location stands at the origin.
class EditorSmoother final : public ISmoother {
public:
    void SetRawPredictionData(const Pose&, int) override {}
    Pose GetCurrentPose() override { return ZeroPose; }
    void Reset() override {}
    bool IsConfident() const override { return true; }
};

}  // namespace Orvane::Kelo::SPS

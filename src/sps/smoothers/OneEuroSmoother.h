/*
 * Keeps three filters for the position and four for the rotation, with a target pose that
 * estimates write and a current pose that frames move towards it. The filters copy their tuning
 * from the settings when the smoother is made.
 */
#pragma once

#include <array>

#include "engine/platform/Clock.h"
#include "sps/Poses.h"
#include "sps/smoothers/ISmoother.h"
#include "sps/smoothers/OneEuroFilter.h"
#include "sps/smoothers/SmootherSettings.h"

namespace Orvane::Kelo::SPS {

/// Runs each of a pose's seven components through a filter of its own. `settings` outlives it.
class OneEuroSmoother final : public ISmoother {
public:
    explicit OneEuroSmoother(const OneEuroSmootherSettings& settings) : _settings(settings) {}

    void SetRawPredictionData(const Pose& pose, int numInliers) override;
    Pose GetCurrentPose() override;
    void Reset() override;
    // A single estimate is enough, until the next Reset.
    bool IsConfident() const override { return !_firstTime; }

    const OneEuroSmootherSettings& ConfigSettings() const { return _settings; }

    void UpdateMinCutoffPosition(float cutoff);
    void UpdateBetaPosition(float beta);
    void UpdateMinCutoffRotation(float cutoff);
    void UpdateBetaRotation(float beta);

private:
    // A later change to the settings does not reach these copies, not even through Reset; it takes
    // the Update methods. UpdateLerpFactor, by contrast, is read from the settings in each
    // GetCurrentPose.
    OneEuroFilter PositionFilter() const { return {_settings.minCutoffPosition, _settings.betaPosition}; }
    OneEuroFilter RotationFilter() const { return {_settings.minCutoffRotation, _settings.betaRotation}; }

    // Has to stay above the filter arrays: members are initialised in the order of their
    // declaration, and the arrays read the settings through this reference.
    const OneEuroSmootherSettings& _settings;
    const Clock& _clock = *CurrentPlatform().clock;

    std::array<OneEuroFilter, 3> _positionFilters{PositionFilter(), PositionFilter(), PositionFilter()};
    std::array<OneEuroFilter, 4> _rotationFilters{RotationFilter(), RotationFilter(), RotationFilter(),
                                                  RotationFilter()};
    Pose _targetPose = ZeroPose;
    Pose _currentPose = ZeroPose;
    bool _firstTime = true;
};

}  // namespace Orvane::Kelo::SPS

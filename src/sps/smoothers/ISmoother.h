#pragma once

#include "ar/Prelude.h"

namespace Orvane::Kelo::SPS {

/// Turns a location's irregular, jittery estimates into one steady pose. It holds no lock of its own.
class ISmoother {
public:
    virtual ~ISmoother() = default;

    /// Takes one accepted estimate, in world space.
    virtual void SetRawPredictionData(const Pose& pose, int numInliers) = 0;
    /// Called once a frame: each call may ease the pose a step further.
    virtual Pose GetCurrentPose() = 0;
    virtual void Reset() = 0;
    /// Whether the pose can be trusted yet.
    virtual bool IsConfident() const = 0;
};

}  // namespace Orvane::Kelo::SPS

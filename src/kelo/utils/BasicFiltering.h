/*
 * Declares a pose filter, tuned by an angle and an image count, together with an implementation
 * that ignores its arguments.
 */
#pragma once

#include "kelo/utils/ARUtils.h"

namespace Orvane::Kelo::Core::LudraUtils {

class IPositionFiltering {
public:
    // Virtual, so that deleting through the interface runs the implementation's destructor.
    virtual ~IPositionFiltering() = default;

    virtual void SetFilteringParameters(float angle, int numImages) = 0;
    virtual PoseData FilterPose(const PoseData& rawPose) = 0;
};

/// A placeholder, whose every pose is all zeros.
class BasicFiltering final : public IPositionFiltering {
public:
    void SetFilteringParameters(float, int) override {}
    PoseData FilterPose(const PoseData&) override { return {}; }
};

}  // namespace Orvane::Kelo::Core::LudraUtils

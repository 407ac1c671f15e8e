#pragma once

#include "sps/SPSFeature.h"

namespace Orvane::Kelo::SPS {

/// Tells whether the current location's anchor can be trusted. It sits beside `SPSFeature`.
class SPSTracking final : public Component {
public:
    /// As of this frame's update: the latest estimate has enough inliers, the smoother is confident and the AR
    /// session tracks.
    bool IsTracking() const { return _isTracking; }

    int Inliers() const { return _spsFeature->GetCurrentLocationHandler().GetNumInliers(); }
    int Threshold() const { return _spsFeature->GetCurrentLocationHandler().GetNumInliersThreshold(); }
    bool Confident() const { return _spsFeature->GetCurrentLocationHandler().IsPoseConfident(); }
    bool ARTracking() const;

private:
    void Awake() override;
    void Update() override;

    Ref<SPSFeature> _spsFeature;
    bool _isTracking = false;
};

}  // namespace Orvane::Kelo::SPS

#include "sps/tracking/SPSTracking.h"

#include "ar/helpers/Utils.h"
#include "engine/xr/ARSession.h"

namespace Orvane::Kelo::SPS {

bool SPSTracking::ARTracking() const {
    return ARSession::IsTracking();
}

void SPSTracking::Awake() {
    _spsFeature = Owner().GetComponent<SPSFeature>();
    AR::Utils::CheckObject(_spsFeature, "_spsFeature");
}

void SPSTracking::Update() {
    _isTracking = _spsFeature && _spsFeature->HasLocations() && Inliers() > Threshold() && Confident() && ARTracking();
}

}  // namespace Orvane::Kelo::SPS

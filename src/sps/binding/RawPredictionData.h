#pragma once

#include "ar/Prelude.h"

namespace Orvane::Kelo::SPS {

/// One estimate of the native engine, in our space.
struct RawPredictionData {
    /// The location, as the camera sees it.
    Pose MeshPose;
    /// Where the camera was when it took the picture.
    Pose MeshParentPose;
    int NumInliers = 0;
    int NumMatchedPoints = 0;
    int NumTotalPoints = 0;

    Pose WorldPose() const { return MeshParentPose * MeshPose; }
};

}  // namespace Orvane::Kelo::SPS

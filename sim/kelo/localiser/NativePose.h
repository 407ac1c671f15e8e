#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

/// The library's callers get right-handed poses, while the simulation is left-handed throughout.
namespace Sim::Kelo {

/// Takes points of a location (y up, z backward) to a camera (y down, z forward).
struct NativePose {
    std::array<float, 3> position{};
    /// w, x, y, z.
    std::array<float, 4> quaternion{1, 0, 0, 0};
};

struct NativePoseList {
    std::vector<float> positions;
    std::vector<float> quaternions;
    int count = 0;

    void Add(const NativePose& pose);
};

NativePose ToNativePose(const Engine::Pose& locationInCamera);

/// The pose of the camera's sensor, which lies on its side in the phone, in column order (y up, z backward).
std::array<float, 16> ToNativeTransform(const Engine::Pose& cameraInSession);

}  // namespace Sim::Kelo

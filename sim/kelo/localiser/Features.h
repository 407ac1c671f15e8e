#pragma once

#include <cstdint>
#include <vector>

#include "sim/kelo/localiser/LocationDatabase.h"

namespace Sim::Kelo {

/// What an extractor would find in a picture. It keeps its memory from one picture to the next.
struct Features {
    static constexpr int MostKeypoints = 64;
    static constexpr int DescriptorSize = 256;

    Features();

    void Clear();
    /// Adds points of the location that fall into the picture.
    void Extract(const LocationDatabase& database, const Engine::Pose& cameraInVenue);
    int Count() const { return static_cast<int>(keypoints.size() / 2); }

    /// Pixels from the top left: x, y, x, y...
    std::vector<std::int32_t> keypoints;
    std::vector<float> descriptors;
};

}  // namespace Sim::Kelo

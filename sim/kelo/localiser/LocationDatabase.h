#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace Sim::Kelo {

/// What a survey of one location recorded. On disk it is four files, each a table: the four bytes "KDB1", the
/// numbers of columns and rows as 32-bit integers, then the rows as 32-bit floats, all little-endian. A pose is its
/// position, then its rotation with w first.
struct LocationDatabase {
    /// "data1": where the location stands in the venue. All else is in the location's own space.
    Engine::Pose origin;
    /// "data2": where the survey's pictures were taken.
    std::vector<Engine::Pose> cameras;
    /// "data3": the points that can be recognised.
    std::vector<Engine::Vec3> points;
    /// "data4": how likely each point is to be recognised when it is in plain view, from 0 to 1.
    std::vector<float> distinctness;

    /// Throws `std::runtime_error`, naming the file, when one is missing or damaged.
    static LocationDatabase Read(const std::filesystem::path& folder);
    void Write(const std::filesystem::path& folder) const;
};

}  // namespace Sim::Kelo

#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace Desktop {

/// How long frames took. It keeps a histogram, so it never allocates however long the run; a percentile is good
/// to 2%.
class FrameTimes {
public:
    void Add(std::chrono::nanoseconds duration);

    std::uint64_t Count() const { return _count; }
    double MeanMicroseconds() const { return _count == 0 ? 0 : _total / static_cast<double>(_count); }
    double LongestMicroseconds() const { return _longest; }
    /// The time that this `share` of the frames kept within.
    double PercentileMicroseconds(double share) const;

private:
    std::array<std::uint32_t, 1024> _buckets{};
    std::uint64_t _count = 0;
    double _total = 0;
    double _longest = 0;
};

}  // namespace Desktop

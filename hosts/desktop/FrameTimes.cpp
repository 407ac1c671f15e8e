/*
 * Sorts frame times into buckets whose bounds grow by 2% each, so Add does the same work for a
 * short frame as for a long one, and a percentile is found by counting up from the shortest.
 */
#include "hosts/desktop/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace Desktop {
namespace {

// Bucket n holds the times up to Shortest * Growth^n microseconds.
constexpr double Shortest = 0.1;
constexpr double Growth = 1.02;

}  // namespace

void FrameTimes::Add(std::chrono::nanoseconds duration) {
    const double time = std::chrono::duration<double, std::micro>(duration).count();
    // 1 ms is 10000 times Shortest, and ln 10000 / ln 1.02 is 465.1, so it goes into bucket 466.
    // Anything under 0.1 is raised to bucket 0, as a negative one could not be an index.
    const double bucket = std::ceil(std::log(std::max(time / Shortest, 1.0)) / std::log(Growth));
    ++_buckets[std::min(static_cast<std::size_t>(bucket), _buckets.size() - 1)];
    ++_count;
    _total += time;
    _longest = std::max(_longest, time);
}

double FrameTimes::PercentileMicroseconds(double share) const {
    double frames = 0;
    for (std::size_t bucket = 0; bucket < _buckets.size(); ++bucket) {
        frames += _buckets[bucket];
        // The bucket's upper bound can lie above every time in it, hence the cap. With no frames
        // at all the result is 0.
        if (frames >= share * static_cast<double>(_count))
            return std::min(Shortest * std::pow(Growth, bucket), _longest);
    }
    return _longest;
}

}  // namespace Desktop

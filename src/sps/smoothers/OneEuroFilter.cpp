/*
 * Smooths a single number in two stages: the speed between samples is smoothed first, and its size
 * then sets the cutoff for the value itself. The time between samples gives the rate, so
 * timestamps should rise.
 */
#include "sps/smoothers/OneEuroFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Orvane::Kelo::SPS {
namespace {

constexpr double ShortestInterval = 0.001;
constexpr double FullTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

double LowPassFilter::Filter(double value, double alpha) {
    _lastValue = std::exchange(_firstTime, false) ? value : alpha * value + (1 - alpha) * _lastValue;
    return _lastValue;
}

double OneEuroFilter::Filter(double value, double timestamp) {
    // Caps the rate at 1000, so that an equal or earlier timestamp cannot make it infinite or
    // negative.
    const double rate = 1 / std::max(timestamp - _lastTimestamp, ShortestInterval);
    _lastTimestamp = timestamp;

    // Measured from the last smoothed value, so it must be read before the value filter takes the
    // new sample.
    const double speed = std::exchange(_firstTime, false) ? 0 : rate * (value - _valueFilter.LastValue());
    const double smoothedSpeed = _valueDerivativeFilter.Filter(speed, ComputeAlpha(rate, DerivativeCutoff));
    return _valueFilter.Filter(value, ComputeAlpha(rate, MinCutoffFrequency + Beta * std::abs(smoothedSpeed)));
}

// Drops the history but keeps the current tuning.
void OneEuroFilter::Reset() {
    *this = OneEuroFilter(MinCutoffFrequency, Beta);
}

double OneEuroFilter::ComputeAlpha(double rate, double cutoff) {
    const double timeConstant = 1 / (FullTurn * cutoff);
    // At 30 samples a second and a cutoff of 1 Hz the time constant is about 0.159 s, so a new
    // sample weighs 1 / (1 + 4.77), about 0.17.
    return 1 / (1 + timeConstant * rate);
}

}  // namespace Orvane::Kelo::SPS

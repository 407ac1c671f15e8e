#pragma once

namespace Orvane::Kelo::SPS {

/// Exponential smoothing. The first sample passes unchanged.
class LowPassFilter {
public:
    double Filter(double value, double alpha);
    void Reset() { _firstTime = true; }

    double LastValue() const { return _lastValue; }

private:
    bool _firstTime = true;
    double _lastValue = 0;
};

/// A low-pass filter whose cutoff rises with the signal's speed: steady at rest, and quick to follow a move.
class OneEuroFilter {
public:
    /// Hertz.
    static constexpr double DerivativeCutoff = 1;

    OneEuroFilter(double minCutoffFrequency, double beta) : MinCutoffFrequency(minCutoffFrequency), Beta(beta) {}

    /// `timestamp` is in seconds. A sample counts as at least a millisecond after the one before.
    double Filter(double value, double timestamp);
    void Reset();

    /// The weight of a new sample, when samples come at `rate` and the filter cuts at `cutoff`, both in hertz.
    static double ComputeAlpha(double rate, double cutoff);

    double MinCutoffFrequency;
    double Beta;

private:
    LowPassFilter _valueFilter;
    LowPassFilter _valueDerivativeFilter;
    double _lastTimestamp = 0;
    bool _firstTime = true;
};

}  // namespace Orvane::Kelo::SPS

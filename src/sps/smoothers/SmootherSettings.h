#pragma once

#include "ar/Prelude.h"

namespace Orvane::Kelo::SPS {

/// OneShot and LowPass have no smoother.
enum class SmootherType { Average, OneEuro, None, OneShot, LowPass };

struct AveragePoseSmootherSettings {
    /// The share of its weight that the average keeps with each estimate.
    float decay = 0.9f;
    /// Degrees. A location stands upright, so an estimate that leans further is wrong.
    float deviationFromUpThreshold = 7;
    /// The share of the way to the average that the pose goes each frame.
    float lerpFactor = 0.25f;
    int confidentPredictionThreshold = 2;
    float minBatchTimeInSeconds = 0;
    bool useDecayByTime = false;
    /// The share of its weight that the average keeps each second.
    float decayByTime = 0.5f;
    /// Metres within which a batch agrees with the average.
    float positionThreshold = 0.1f;
    bool useInitialConfidence = false;
    /// How many batches in a row must agree.
    int initialConfidenceThreshold = 5;

    void Describe(Fields& fields) {
        fields("decay", decay);
        fields("deviationFromUpThreshold", deviationFromUpThreshold);
        fields("lerpFactor", lerpFactor);
        fields("confidentPredictionThreshold", confidentPredictionThreshold);
        fields("minBatchTimeInSeconds", minBatchTimeInSeconds);
        fields("useDecayByTime", useDecayByTime);
        fields("decayByTime", decayByTime);
        fields("positionThreshold", positionThreshold);
        fields("useInitialConfidence", useInitialConfidence);
        fields("initialConfidenceThreshold", initialConfidenceThreshold);
    }
};

struct OneEuroSmootherSettings {
    /// How much speed raises the cutoff.
    float betaPosition = 1;
    float betaRotation = 1;
    /// Hertz.
    float minCutoffPosition = 0.25f;
    float minCutoffRotation = 0.25f;
    /// The share of the way to the filtered pose that the pose goes each frame.
    float UpdateLerpFactor = 0.25f;

    void Describe(Fields& fields) {
        fields("betaPosition", betaPosition);
        fields("betaRotation", betaRotation);
        fields("minCutoffPosition", minCutoffPosition);
        fields("minCutoffRotation", minCutoffRotation);
        fields("UpdateLerpFactor", UpdateLerpFactor);
    }
};

}  // namespace Orvane::Kelo::SPS

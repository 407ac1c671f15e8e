#pragma once

#include "sps/smoothers/ISmoother.h"
#include "sps/smoothers/SmootherSettings.h"

namespace Orvane::Kelo::SPS {

/// Makes smoothers that all refer to the same two settings objects, which outlive them.
class SmootherFactory {
public:
    SmootherFactory(const OneEuroSmootherSettings& oneEuroSettings, const AveragePoseSmootherSettings& averageSettings)
        : _oneEuroSettings(oneEuroSettings), _averageSettings(averageSettings) {}

    /// Throws `ArgumentError` for a type that has no smoother.
    std::unique_ptr<ISmoother> Create(SmootherType smootherType) const;

private:
    const OneEuroSmootherSettings& _oneEuroSettings;
    const AveragePoseSmootherSettings& _averageSettings;
};

}  // namespace Orvane::Kelo::SPS

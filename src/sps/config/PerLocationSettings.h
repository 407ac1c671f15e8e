#pragma once

#include "sps/smoothers/SmootherSettings.h"

namespace Orvane::Kelo::SPS {

/// A location that an experience may use.
struct SPSLocation {
    /// The name of its database's folder.
    std::string locationName;
    /// Into the settings asset's `locationSettings`.
    int locationSettingsIndex = 0;
    bool isActiveAtStart = false;

    void Describe(Fields& fields);
};

/// How one location is localised. The module reads the last two; the others are the native engine's.
struct PerLocationSettings {
    int subsampleRate = 3;
    std::vector<int> overrideImageIndices;
    bool enableFiltering = true;
    float filteringAngle = 30;
    int numFilteringImages = 5;
    /// An estimate counts when it has more inliers than this.
    int numInliersThreshold = 34;
    SmootherType smootherType = SmootherType::Average;

    void Describe(Fields& fields);
    std::string ToString() const;
};

}  // namespace Orvane::Kelo::SPS

/*
 * Lists the fields of a location and of its settings under their text keys, and writes the
 * settings as one readable line.
 */
#include "sps/config/PerLocationSettings.h"

namespace Orvane::Kelo::SPS {

void SPSLocation::Describe(Fields& fields) {
    fields("locationName", locationName);
    // The index is not checked here; it is used only when `InstantiateLocationSettings` looks the
    // settings up.
    fields("locationSettingsIndex", locationSettingsIndex);
    fields("isActiveAtStart", isActiveAtStart);
}

void PerLocationSettings::Describe(Fields& fields) {
    fields("subsampleRate", subsampleRate);
    fields("overrideImageIndices", overrideImageIndices);
    fields("enableFiltering", enableFiltering);
    fields("filteringAngle", filteringAngle);
    fields("numFilteringImages", numFilteringImages);
    fields("numInliersThreshold", numInliersThreshold);
    fields("smootherType", smootherType);
}

// The indices are joined inside brackets: 2 and 5 give [2, 5], and an empty list gives [].
std::string PerLocationSettings::ToString() const {
    return fmt::format(
        "Subsample Rate: {}, Override Image Indices: [{}], Enable Filtering: {}, Filtering Angle: {}, "
        "Number of Filtering Images: {}, Number of Inliers Threshold: {}, Smoother Type: {}",
        subsampleRate, fmt::join(overrideImageIndices, ", "), ToText(enableFiltering), ToText(filteringAngle),
        numFilteringImages, numInliersThreshold, ToText(smootherType));
}

}  // namespace Orvane::Kelo::SPS

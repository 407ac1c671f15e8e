/*
 * Scores each descriptor by how many of the requested features it can serve, with a bonus for a
 * camera, and returns the best one together with just those features. The request is checked
 * first, so scoring deals with at most one camera.
 */
#include "ar/cameras/CameraWeightConfigurationChooser.h"

#include "engine/core/Flags.h"

namespace Orvane::AR {
namespace {

constexpr int CameraWeight = 100;

void CheckAtMostOne(ARFeatures requested, std::string_view kind) {
    if (Count(requested) <= 1) return;
    throw ArgumentError(fmt::format("Zero or one {0} mode must be requested. Requested {0} modes => {1}", kind,
                                    FlagsToText(requested)));
}

// With a camera and three other features requested, a descriptor that serves only the camera
// scores 1 + 100 = 101, and one that serves only the other three scores 3.
int Weight(ARFeatures served) {
    return Count(served) + (Count(served & ARFeatures::AnyCamera) > 0 ? CameraWeight : 0);
}

}  // namespace

ARConfiguration CameraWeightConfigurationChooser::ChooseConfiguration(
    std::span<const ARConfigurationDescriptor> descriptors, ARFeatures requestedFeatures) const {
    // An empty span has to stop here, because the result of `max_element` is dereferenced below.
    if (descriptors.empty()) throw ArgumentError("No configuration descriptors to choose from.");
    CheckAtMostOne(requestedFeatures & ARFeatures::AnyTrackingMode, "tracking");
    CheckAtMostOne(requestedFeatures & ARFeatures::AnyCamera, "camera");

    const auto best = std::ranges::max_element(descriptors, {}, [&](const ARConfigurationDescriptor& descriptor) {
        return std::pair(Weight(descriptor.capabilities & requestedFeatures), descriptor.rank);
    });
    return {*best, best->capabilities & requestedFeatures};
}

}  // namespace Orvane::AR

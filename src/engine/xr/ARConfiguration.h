#pragma once

#include <bit>
#include <span>

namespace Engine {

/// What an AR session can be asked for, one bit each.
enum class ARFeatures : unsigned {
    None = 0,
    WorldFacingCamera = 1,
    UserFacingCamera = 2,
    PositionAndRotation = 4,
    RotationOnly = 8,

    AnyCamera = WorldFacingCamera | UserFacingCamera,
    AnyTrackingMode = PositionAndRotation | RotationOnly,
};

constexpr ARFeatures operator|(ARFeatures a, ARFeatures b) {
    return static_cast<ARFeatures>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr ARFeatures operator&(ARFeatures a, ARFeatures b) {
    return static_cast<ARFeatures>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}

constexpr int Count(ARFeatures features) {
    return std::popcount(static_cast<unsigned>(features));
}

/// One way in which the device can run a session.
struct ARConfigurationDescriptor {
    int identifier = 0;
    ARFeatures capabilities = ARFeatures::None;
    /// Between two that serve equally well, the device prefers the higher.
    int rank = 0;
};

struct ARConfiguration {
    ARConfigurationDescriptor descriptor;
    /// The capabilities that are switched on.
    ARFeatures features = ARFeatures::None;
};

class ARConfigurationChooser {
public:
    virtual ~ARConfigurationChooser() = default;

    virtual ARConfiguration ChooseConfiguration(std::span<const ARConfigurationDescriptor> descriptors,
                                                ARFeatures requestedFeatures) const = 0;
};

}  // namespace Engine

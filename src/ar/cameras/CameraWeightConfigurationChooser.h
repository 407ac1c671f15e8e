#pragma once

#include "ar/Prelude.h"
#include "engine/xr/ARConfiguration.h"

namespace Orvane::AR {

/// Picks the configuration with the most requested features, the requested camera outweighing all the rest.
/// Between equals the higher rank wins, and then the earlier.
class CameraWeightConfigurationChooser final : public ARConfigurationChooser {
public:
    /// Throws `ArgumentError` for no descriptors, and for two cameras or two tracking modes at once.
    ARConfiguration ChooseConfiguration(std::span<const ARConfigurationDescriptor> descriptors,
                                        ARFeatures requestedFeatures) const override;
};

}  // namespace Orvane::AR

#pragma once

#include "ar/Prelude.h"

namespace Orvane::AR {

/// The base of the components that give a template one of the module's features.
class AbstractFeature : public Component {
public:
    /// The menu under which designers find the features' settings.
    static constexpr std::string_view OrvaneFeatureSettings = "Orvane/Feature Settings/";
};

}  // namespace Orvane::AR

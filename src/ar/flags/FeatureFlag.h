#pragma once

#include "ar/Prelude.h"

namespace Orvane::AR {

/// A named switch.
class FeatureFlag {
public:
    void Describe(Fields& fields);

    /// Whether it was defined anew while the app ran, and asks for a restart.
    bool NeedsRestart() const { return _needsRestart; }
    void SetNeedsRestart(bool value) { _needsRestart = value; }

    /// Leaves it empty and switched off.
    void Reset();

    std::string name;
    std::string description;
    /// A date such as 2030-12-31, or empty. A flag that is past it still works, with a warning.
    std::string expiresAfter;
    bool active = true;
    bool requiresRestart = false;

private:
    bool _needsRestart = false;
};

struct FeatureFlagsRoot {
    void Describe(Fields& fields) { fields.Required("featureFlags", featureFlags); }

    std::vector<std::optional<FeatureFlag>> featureFlags;
};

}  // namespace Orvane::AR

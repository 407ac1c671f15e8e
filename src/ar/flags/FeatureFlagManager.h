#pragma once

#include <deque>

#include "ar/flags/FeatureFlag.h"

/// The process's feature flags. Their names are compared ignoring case.
namespace Orvane::AR::FeatureFlagManager {

/// In the order, and under the spelling, of their first definitions.
using FlagMap = std::deque<std::pair<std::string, FeatureFlag>>;

const FlagMap& FeatureFlags();

/// Only warns when there is no such resource.
void LoadResourceFeatureFlags(std::string_view resourceName);
/// A flag that is known already is replaced. A text that does not fit throws, and changes nothing.
void LoadFeatureFlags(std::string_view json);

/// Null, with a warning, when there is none.
FeatureFlag* GetFeatureFlag(std::string_view featureFlagName);
bool IsActive(std::string_view featureFlagName);

/// Whether that day is over, in UTC.
bool ExpiresAfterToday(std::string_view expiresAfter);

}  // namespace Orvane::AR::FeatureFlagManager

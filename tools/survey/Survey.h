#pragma once

#include "sim/kelo/localiser/LocationDatabase.h"
#include "sim/plaza/Locations.h"

namespace Tools {

/// The database that a walk round the location with a camera would give.
Sim::Kelo::LocationDatabase Survey(const Sim::Plaza::Location& location);

/// The simulated localiser runs no network: it asks only that a model's file is there.
void WriteModel(const std::filesystem::path& file);

}  // namespace Tools

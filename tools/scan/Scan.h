#pragma once

#include "engine/render/Geometry.h"
#include "sim/plaza/Locations.h"

namespace Tools {

/// The triangles of `solids` that a scanner at the location's origin would reach, in the location's space.
Engine::Geometry Scan(const Engine::Geometry& solids, const Sim::Plaza::Location& location);

}  // namespace Tools

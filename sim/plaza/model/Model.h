#pragma once

#include <vector>

#include "engine/render/Geometry.h"

namespace Sim::Plaza {

/// The plaza's triangles, in its own space, with the sunlight worked into their colours. This folder uses only the
/// engine's plain types, so that a build tool can make the model without linking the engine.
struct Model {
    /// In neighbourhoods, so that what is out of view is not drawn.
    std::vector<Engine::Geometry> pieces;
    /// With the shadows that fall on it. Its uv is metres.
    Engine::Geometry paving;
    /// Its u grows the way the water flows, in metres.
    Engine::Geometry water;
    Engine::Geometry sky;
    /// Not drawn: those of the above that a scanner would pick up.
    Engine::Geometry solids;
};

/// Always the same.
Model BuildModel();

}  // namespace Sim::Plaza

#pragma once

#include "engine/core/Roster.h"

namespace Engine {

class Collider;

/// The colliders that are active and enabled. Reached as `Global<Colliders>()`.
struct Colliders {
    Roster<Collider> all;
    /// Those whose object has a `TriggerListener`.
    Roster<Collider> listening;
};

}  // namespace Engine

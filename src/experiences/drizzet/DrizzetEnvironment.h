#pragma once

#include "experiences/common/Prelude.h"

namespace Drizzet::Scripts {

/// Marks the root of the scenery that comes with the game.
class DrizzetEnvironment final : public Component {};

}  // namespace Drizzet::Scripts

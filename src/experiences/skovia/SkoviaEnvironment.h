#pragma once

#include "experiences/common/Prelude.h"

namespace Skovia::Scripts {

/// Marks the root of the scenery that comes with the game.
class SkoviaEnvironment final : public Component {};

}  // namespace Skovia::Scripts

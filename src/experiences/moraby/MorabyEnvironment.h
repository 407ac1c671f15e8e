#pragma once

#include "experiences/common/Prelude.h"

namespace Moraby::Scripts {

/// Marks the object that the butterflies hang from. It goes wherever the visitor goes.
class MorabyEnvironment final : public Component {};

}  // namespace Moraby::Scripts

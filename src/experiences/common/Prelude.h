#pragma once

#include "framework/Prelude.h"

namespace Templates::Shared {}

// Each experience has a namespace of its own, and is written in terms of the framework and of this folder.
// clang-format off
namespace Templates::Experiences { using namespace Shared; }
namespace Skovia { using namespace Templates; using namespace Templates::Experiences; }
namespace Drizzet { using namespace Templates; using namespace Templates::Experiences; }
namespace Moraby { using namespace Templates; using namespace Templates::Experiences; }
namespace Fennick { using namespace Templates; using namespace Templates::Experiences; }
namespace Tandrel { using namespace Templates; using namespace Templates::Experiences; }

// Fennick's animation helpers have a second one, which its game knows as `WhackAMole`. So outside the global
// namespace a bare `Fennick` is ambiguous or means that one: write `::Fennick`.
namespace Templates::Fennick::Scripts::WhackAMole {}
namespace Fennick::Scripts { namespace WhackAMole = Templates::Fennick::Scripts::WhackAMole; }
// clang-format on

#include "venue/RegisterTypes.h"

namespace Orvane::PlatformV2 {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

}  // namespace Orvane::PlatformV2

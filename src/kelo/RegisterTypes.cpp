#include "kelo/RegisterTypes.h"

namespace Orvane::Kelo::Core {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

}  // namespace Orvane::Kelo::Core

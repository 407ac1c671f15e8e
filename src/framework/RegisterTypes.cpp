#include "framework/RegisterTypes.h"

namespace Templates::Shared {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

}  // namespace Templates::Shared

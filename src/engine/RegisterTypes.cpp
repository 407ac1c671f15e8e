#include "engine/RegisterTypes.h"

namespace Engine {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Engine

#include "experiences/RegisterTypes.h"

namespace Templates::Experiences {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

}  // namespace Templates::Experiences

#include "ar/RegisterTypes.h"

namespace Orvane::AR {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

}  // namespace Orvane::AR

#include "sps/RegisterTypes.h"

namespace Orvane::Kelo::SPS {

void RegisterTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

}  // namespace Orvane::Kelo::SPS

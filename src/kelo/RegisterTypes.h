#pragma once

#include "engine/content/TypeRegistry.h"

namespace Orvane::Kelo::Core {

/// Makes this folder's types known to content.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Orvane::Kelo::Core

#pragma once

#include "engine/content/TypeRegistry.h"

namespace Fennick::Scripts {

/// Makes this folder's types known to content.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Fennick::Scripts

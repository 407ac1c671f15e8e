#pragma once

#include "engine/content/TypeRegistry.h"

namespace Templates::Shared {

/// Makes this folder's types known to content.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Templates::Shared

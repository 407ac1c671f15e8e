#pragma once

#include "engine/content/TypeRegistry.h"

namespace Templates::Experiences {

/// Makes this folder's types known to content.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Templates::Experiences

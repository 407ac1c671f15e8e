#pragma once

#include "engine/content/TypeRegistry.h"

namespace Engine {

/// Makes this folder's types known to content.
void RegisterTypes(TypeRegistry& types);

}  // namespace Engine

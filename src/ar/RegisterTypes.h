#pragma once

#include "engine/content/TypeRegistry.h"

namespace Orvane::AR {

/// Makes this folder's types known to content.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Orvane::AR

#pragma once

#include "engine/content/TypeRegistry.h"

namespace Orvane::PlatformV2 {

/// Makes this folder's types known to content.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Orvane::PlatformV2

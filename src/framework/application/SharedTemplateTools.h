#pragma once

#include "framework/Prelude.h"

namespace Templates::Shared::SharedTemplateTools {

/// The object tree "Prefabs/" + `prefabName`. Throws `NullReferenceError` when the name or the tree is missing.
Asset<Prefab> LoadResourcesPrefab(const std::string& prefabName);

}  // namespace Templates::Shared::SharedTemplateTools

#include "framework/application/SharedTemplateTools.h"

namespace Templates::Shared::SharedTemplateTools {

Asset<Prefab> LoadResourcesPrefab(const std::string& prefabName) {
    Utils::CheckString(prefabName, "prefabName");
    Asset<Prefab> prefab = Resources::Load<Prefab>("Prefabs/" + prefabName);
    Utils::CheckObject(prefab, "prefab");
    return prefab;
}

}  // namespace Templates::Shared::SharedTemplateTools

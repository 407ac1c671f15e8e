/*
 * Checks the references that content gives a structure when it wakes, and gathers the scene
 * objects that can be adjusted by hand.
 */
#include "experiences/fennick/FennickEnvironment.h"

namespace Fennick::Scripts {

void FennickStructure::Describe(Fields& fields) {
    fields("occlusionMaterial", occlusionMaterial);
    fields("tappables", tappables);
}

void FennickStructure::Awake() {
    Utils::CheckObject(occlusionMaterial, "occlusionMaterial");
    // An empty list passes, since the check looks at the entries alone.
    for (const auto& tappable : tappables) Utils::CheckObject(tappable, "tappable");
}

std::vector<Ref<SceneObject>> FennickEnvironment::GetAdjustables() const {
    std::vector<Ref<SceneObject>> adjustables{fennick->Owner()};
    for (const auto& tappable : Tappables()) adjustables.emplace_back(tappable->Owner());
    return adjustables;
}

}  // namespace Fennick::Scripts

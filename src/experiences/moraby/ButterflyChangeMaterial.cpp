/*
 * Draws one material at the start and gives that same one to its own renderer and to the matching
 * ones.
 */
#include "experiences/moraby/ButterflyChangeMaterial.h"

void ButterflyChangeMaterial::Describe(Engine::Fields& fields) {
    fields("materials", materials);
    fields.Check(!materials.empty(), "materials", "there must be at least one");
    fields("matchingRenderers", matchingRenderers);
}

void ButterflyChangeMaterial::Start() {
    // On an empty list `at` would throw, hence the demand for one entry in `Describe`.
    const auto& material = materials.at(Engine::Random::Range(0, static_cast<int>(materials.size())));
    Owner().GetComponent<Engine::MeshRenderer>()->material = material;
    for (const auto& renderer : matchingRenderers) renderer->material = material;
}

/*
 * Paints a bird in one randomly drawn colour variant, matching renderers to colours by their
 * material.
 */
#include "experiences/common/queueline/Plumage.h"

#include "engine/render/MeshRenderer.h"

namespace Templates::Experiences {

void PlumageData::Describe(Fields& fields) {
    fields("materials", materials);
    fields("variants", variants);

    // Awake uses a variant's positions as indices into `materials`, so a longer variant would read
    // past its end.
    const auto isWhole = [this](const std::vector<Color>& variant) { return variant.size() == materials.size(); };
    fields.Check(!variants.empty(), "variants", "there must be at least one");
    fields.Check(std::ranges::all_of(variants, isWhole), "variants", "each must have a colour for each material");
}

void Plumage::Awake() {
    // Drawn once, outside the walk over the tree, so that all parts agree on the variant.
    const std::vector<Color>& colors = _data->variants[Random::Range(0, static_cast<int>(_data->variants.size()))];
    Owner().ForEach(Search::IncludeInactive, [&](SceneObject& part) {
        MeshRenderer* const renderer = part.TryGetComponent<MeshRenderer>();
        for (std::size_t i = 0; renderer && i < colors.size(); ++i) {
            if (renderer->material == _data->materials[i]) renderer->color = colors[i];
        }
    });
}

}  // namespace Templates::Experiences

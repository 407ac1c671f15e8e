/*
 * Keeps enabled renderers in a global roster and gives a renderer its own material on request.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Codecs.h"

namespace Engine {

const Asset<Material>& MeshRenderer::OwnMaterial() {
    // Assigning another `material` breaks the match, so the next call copies that one; later calls
    // reuse the copy.
    if (!material || material != _ownMaterial) {
        material = _ownMaterial = std::make_shared<Material>(material ? *material : Material());
    }
    return material;
}

void MeshRenderer::Describe(Fields& fields) {
    fields("mesh", mesh);
    fields("material", material);
    fields("color", color);
}

void MeshRenderer::OnEnable() {
    Global<Roster<MeshRenderer>>().Join(*this, _place);
}

void MeshRenderer::OnDisable() {
    Global<Roster<MeshRenderer>>().Leave(_place);
}

}  // namespace Engine

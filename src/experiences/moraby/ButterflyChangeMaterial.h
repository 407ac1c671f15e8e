#pragma once

#include "engine/render/MeshRenderer.h"
#include "experiences/common/Prelude.h"

/// Gives its object's renderer one of the materials, at random.
class ButterflyChangeMaterial final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// At least one.
    std::vector<Engine::Asset<Engine::Material>> materials;
    /// Renderers that must look the same: the other wing.
    std::vector<Engine::Ref<Engine::MeshRenderer>> matchingRenderers;

private:
    void Start() override;
};

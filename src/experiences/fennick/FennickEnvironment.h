#pragma once

#include "engine/render/Material.h"
#include "experiences/fennick/loop/Tappable.h"

namespace Fennick::Scripts {

/// What the characters live in.
class FennickStructure final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<GameLoop::Tappable>>& Tappables() const { return tappables; }

private:
    void Awake() override;

    Asset<Material> occlusionMaterial;
    std::vector<Ref<GameLoop::Tappable>> tappables;
};

/// The root of what stands at a location.
class FennickEnvironment final : public Component {
public:
    void Describe(Fields& fields) override { fields("fennick", fennick); }

    const std::vector<Ref<GameLoop::Tappable>>& Tappables() const { return fennick->Tappables(); }
    /// The structure, then each character.
    std::vector<Ref<SceneObject>> GetAdjustables() const;

private:
    Ref<FennickStructure> fennick;
};

}  // namespace Fennick::Scripts

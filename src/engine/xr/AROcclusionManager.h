#pragma once

#include "engine/scene/Component.h"
#include "engine/xr/ARSurroundings.h"

namespace Engine {

/// Asks the AR session for depth and for the outlines of people, while it is enabled.
class AROcclusionManager final : public Component {
public:
    static constexpr bool OnePerObject = true;

    /// Takes effect with the next update.
    AROcclusionModes requested;

    /// White where the camera image shows a person. Null while the session does not run, or that mode is disabled.
    std::shared_ptr<Texture> HumanStencilTexture() const;

private:
    void Update() override;
    void OnDisable() override;
};

}  // namespace Engine

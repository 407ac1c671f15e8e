#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Shows the device's camera image behind all that the `Camera` of its object draws, while the AR session runs.
class ARCameraBackground final : public Component {
public:
    static constexpr bool OnePerObject = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

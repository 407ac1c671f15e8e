#pragma once

#include "engine/Engine.h"

/// Turns its object's forward direction to the main camera, about the vertical axis only.
class LookAtCamera final : public Engine::Component {
    void Update() override;
};

#pragma once

#include "framework/Prelude.h"

/// Turns its object in steps. It takes at most one a frame, so one that is shown late spins until it has caught up.
class LoadingSpinnerControl final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Seconds from step to step.
    float spinStepSpeed = 0.25f;
    /// Degrees anticlockwise.
    float rotationStep = 30;

private:
    void Update() override;

    float _nextSpinTime = 0;
};

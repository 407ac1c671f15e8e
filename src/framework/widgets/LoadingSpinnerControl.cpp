/*
 * Turns its owner by a fixed angle whenever the next step falls due.
 */
#include "framework/widgets/LoadingSpinnerControl.h"

void LoadingSpinnerControl::Describe(Engine::Fields& fields) {
    fields("spinStepSpeed", spinStepSpeed);
    fields("rotationStep", rotationStep);
}

void LoadingSpinnerControl::Update() {
    if (_nextSpinTime > Engine::Time::Now()) return;
    // Counted from the due time, not from now, so late frames do not slow the average pace.
    _nextSpinTime += spinStepSpeed;
    Owner().SetLocalRotation(Owner().LocalRotation() * Engine::Euler(0, 0, rotationStep));
}

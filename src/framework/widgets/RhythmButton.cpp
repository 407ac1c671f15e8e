#include "framework/widgets/RhythmButton.h"

#include <cmath>

namespace Templates::Shared {

void RhythmButton::Describe(Fields& fields) {
    fields("hitButton", hitButton);
    fields("buttonContainer", buttonContainer);
    fields("core", core);
}

void RhythmButton::Awake() {
    Utils::CheckObject(hitButton, "hitButton");
    Utils::CheckObject(buttonContainer, "buttonContainer");
    Utils::CheckObject(core, "core");

    hitButton->onClick.Add(this, &RhythmButton::OnHitButton);
    SetCoreSize(0);
}

void RhythmButton::StartSequence(float startScale, float endScale, float scaleTime) {
    StopAllTasks();
    // First, since showing the container may wake this component, which shrinks the core.
    buttonContainer->SetActive(true);
    SetCoreSize(startScale);
    StartTask(Grow(startScale, endScale, scaleTime));
}

Task RhythmButton::Grow(float startScale, float endScale, float scaleTime) {
    const float startTime = Time::Now();
    while (CoreSize() < endScale) {
        const float progress = scaleTime > 0 ? Clamp01((Time::Now() - startTime) / scaleTime) : 1;
        // `std::lerp` ends exactly on its second value, so the loop does end.
        SetCoreSize(std::lerp(startScale, endScale, progress));
        co_await NextFrame();
    }
    SendResult(0);
}

void RhythmButton::SendResult(float result) {
    StopAllTasks();
    if (onHit) onHit(result);
    if (buttonContainer) buttonContainer->SetActive(false);
}

}  // namespace Templates::Shared

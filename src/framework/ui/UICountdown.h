#pragma once

#include "framework/Prelude.h"

namespace Templates::Shared {

/// A round's banner, and the steps that count down to its start.
class UICountdown final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows that banner alone, counting from 0; none when there is no such banner.
    void DisplayRound(int inRound);
    /// Starts over from the first step, under that banner. The countdown's object must be active.
    void DisplayCountdown(int inRound);
    /// Leaves the banner and the look-up panel as they are.
    void CancelCountdown();

    /// The step on show still runs out; it is the next that is held back.
    void PauseCountdown() { countdownPaused = true; }
    void ResumeCountdown() { countdownPaused = false; }

    Event<> CountdownCompleted;

private:
    void Start() override;

    Task Countdown();
    Task HoldWhilePaused();

    std::vector<Ref<SceneObject>> counterDisplays;
    /// Seconds for each step.
    float countdownDelay = 1;
    Ref<SceneObject> lookUpPanel;
    std::vector<Ref<SceneObject>> roundText;

    TaskHandle runningCountdown;
    bool countdownPaused = false;
};

}  // namespace Templates::Shared

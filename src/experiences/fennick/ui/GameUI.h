#pragma once

#include "experiences/common/Prelude.h"
#include "framework/ui/UICountdown.h"
#include "framework/ui/UITimer.h"

namespace Fennick::Scripts {

/// What is over the scene during play: the clock, the score and the countdown, or else the hint to look at the
/// location. Hiding it ends a countdown.
class GameUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(bool show) { Owner().SetActive(show); }
    void LookupMode() { ShowLookup(true); }
    void GameMode() { ShowLookup(false); }
    void Reset();

    void AddCountdownListener(std::function<void()> action) {
        countdown->CountdownCompleted.Add(this, std::move(action));
    }
    void StartCountdown();
    void Pause() { countdown->PauseCountdown(); }
    void Resume() { countdown->ResumeCountdown(); }

    void ResetTimer(float inTotalTime) { timer->ResetTimer(inTotalTime); }
    void UpdateTimer(float inTotalTime, float inTimeRemaining) { timer->UpdateTimer(inTotalTime, inTimeRemaining); }
    void UpdateScore(int score) { scoreText->SetText(std::to_string(score)); }

private:
    void Awake() override;
    void ShowLookup(bool show);

    Ref<UITimer> timer;
    Ref<SceneObject> lookupPanel;
    Ref<Label> scoreText;
    Ref<UICountdown> countdown;
    Ref<SceneObject> scorePanel;
};

}  // namespace Fennick::Scripts

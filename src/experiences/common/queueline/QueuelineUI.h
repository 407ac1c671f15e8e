#pragma once

#include "engine/ui/Label.h"
#include "experiences/common/frame/ExperienceUI.h"
#include "experiences/common/queueline/QueuelineExperienceData.h"
#include "framework/debug/DebugController.h"
#include "framework/ui/UICountdown.h"
#include "framework/ui/UITimer.h"

namespace Templates::Experiences {

/// The screens of a queue-line game: start, countdown, the round with its clock and score, and the ending panel.
/// A game overrides a state to add its own controls to it.
class QueuelineUI : public ExperienceUI {
public:
    void Describe(Fields& fields) override;

    void SetupUIForExperienceReadyToBegin();
    /// The units are out, and the countdown is about to begin.
    virtual void SetupUIForNewRound() { ShowPanels(true); }
    virtual void SetupUIForExperienceStarted() { ShowPanels(true); }
    virtual void SetupUIForRoundBegin() {}
    virtual void SetupUIForExperienceGameplayEnded(const std::vector<MinigameManager::LeaderboardEntry>& entries,
                                                   int round, int maxRound);
    virtual void SetupUIForExperienceReset() { SetupUIForExperienceReadyToBegin(); }

    void ToggleLookUp(bool show) { lookUpPanel->SetActive(show); }

    void UpdateTimer(float elapsed, float remaining) { timer->UpdateTimer(elapsed + remaining, remaining); }
    void ResetTimer(float total) { timer->ResetTimer(total); }
    void UpdateScore(int score) { scoreLabel->SetText(std::to_string(score)); }

    /// The start button and the play-again button.
    Action beginExperience;
    Action beginNextRound;

    Ref<UICountdown> countdown;
    /// Shown during a round.
    Ref<SceneObject> experiencePanel;
    Ref<SceneObject> lookUpPanel;
    Ref<Label> scoreLabel;
    Ref<UITimer> timer;
    Ref<DebugController> debugController;

protected:
    void Start() override;

    /// Clears away the hint, the confirmation and the ending panel.
    void ShowPanels(bool showExperiencePanel);

    /// The countdown waits for the confirmation; the round's clock does not.
    void OnXPressed() override;
    void OnExitCancelPressed() override;

private:
    void Button_OnBeginExperience();
    void Button_NextRound() { Invoke(beginNextRound); }
};

}  // namespace Templates::Experiences

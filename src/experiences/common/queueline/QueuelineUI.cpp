/*
 * Switches between the screens of a game and passes button presses on as actions. The application
 * fills in those actions through ConnectUI, and calls back here as its rounds change state. Panels
 * are toggled through their references, so these must be set before a state is shown.
 */
#include "experiences/common/queueline/QueuelineUI.h"

namespace Templates::Experiences {

void QueuelineUI::Describe(Fields& fields) {
    ExperienceUI::Describe(fields);
    fields("countdown", countdown);
    fields("experiencePanel", experiencePanel);
    fields("lookUpPanel", lookUpPanel);
    fields("scoreLabel", scoreLabel);
    fields("timer", timer);
    fields("debugController", debugController);
}

void QueuelineUI::Start() {
    ExperienceUI::Start();
    startPanel->AddStartButtonListener(Bind(this, &QueuelineUI::Button_OnBeginExperience));
    // Play-again shares the start button's handler and so begins a whole new game; only next-round
    // carries on with the present one.
    endingPanel->AddPlayAgainListener(Bind(this, &QueuelineUI::Button_OnBeginExperience));
    endingPanel->AddNextRoundListener(Bind(this, &QueuelineUI::Button_NextRound));
}

void QueuelineUI::SetupUIForExperienceReadyToBegin() {
    Utils::CheckObject(endingPanel, "endingPanel");
    startPanel->Show(true);
    ShowPanels(false);
}

void QueuelineUI::SetupUIForExperienceGameplayEnded(const std::vector<MinigameManager::LeaderboardEntry>& entries,
                                                    int round, int maxRound) {
    experiencePanel->SetActive(false);
    endingPanel->Show(true);
    endingPanel->Setup(entries, round, maxRound);
}

void QueuelineUI::ShowPanels(bool showExperiencePanel) {
    experiencePanel->SetActive(showExperiencePanel);
    ToggleLookUp(false);
    CloseConfirmation();
    endingPanel->Reset();
}

void QueuelineUI::OnXPressed() {
    // Paired with the resume in OnExitCancelPressed. While the confirmation is open,
    // QueuelineApplication::FocusChanged does not resume the countdown either.
    countdown->PauseCountdown();
    ExperienceUI::OnXPressed();
}

void QueuelineUI::OnExitCancelPressed() {
    countdown->ResumeCountdown();
    ExperienceUI::OnExitCancelPressed();
}

void QueuelineUI::Button_OnBeginExperience() {
    Invoke(beginExperience);
    startPanel->Show(false);
}

}  // namespace Templates::Experiences

#pragma once

#include "experiences/common/localised/LocalisedUI.h"
#include "experiences/fennick/ui/GameUI.h"

namespace Fennick::Scripts {

/// Fennick's screens: the start panel, look-up mode, game mode and the ending panel. The confirmation opens over any.
class FennickUI final : public LocalisedUI {
public:
    void Describe(Fields& fields) override;

    const std::string& SelectedLocationName() override;
    int SelectedLocationIndex() override;

    // The screens.

    /// The start panel, as at first.
    void ResetToInitialState();
    void LookupMode();
    void GameMode();
    void ShowStartPanel(bool show) { startPanel->Show(show); }
    void ShowGameUI(bool show) { gameUI->Show(show); }
    void ShowEndingPanel(bool show) { endingPanel->Show(show); }

    // A round.

    void StartCountdown() { gameUI->StartCountdown(); }
    /// Holds the countdown.
    void Pause() { gameUI->Pause(); }
    void Resume() { gameUI->Resume(); }

    void ResetTimer(float inTotalTime);
    /// The clock's total is that of `ResetTimer`.
    void UpdateTimer(float /*elapsed*/, float inTimeRemaining) { gameUI->UpdateTimer(_totalTime, inTimeRemaining); }
    void UpdateScore(int score) { gameUI->UpdateScore(score); }

    void SetupEndPanel(std::span<const MinigameManager::LeaderboardEntry> leaderboard, int inGameRound,
                       int inMaxRound) {
        endingPanel->Setup(leaderboard, inGameRound, inMaxRound);
    }
    void SkipEndPanelAnimation(int inGameRound, int inMaxRound) { endingPanel->SkipAnimation(inGameRound, inMaxRound); }

    // These add to the earlier listeners.

    void AddStartButtonListener(Action action) { startPanel->AddStartButtonListener(std::move(action)); }
    void AddCountdownListener(Action action) { gameUI->AddCountdownListener(std::move(action)); }
    void AddNextRoundButtonListener(Action action) { endingPanel->AddNextRoundListener(std::move(action)); }
    void AddPlayAgainButtonListener(Action action) { endingPanel->AddPlayAgainListener(std::move(action)); }
    void AddExitButtonListener(Action action);

    // These replace the earlier one.

    void AddRestartButtonListener(Action action) { restartApp = std::move(action); }
    void AddSettingsListener(Action action) { openSettings = std::move(action); }
    void AddShowModalListener(Action action) { showModal = std::move(action); }
    void AddHideModalListener(Action action) { hideModal = std::move(action); }

private:
    void Awake() override;
    void OnXPressed() override;
    void OnExitCancelPressed() override;

    void ShowGameUIAlone();

    Ref<GameUI> gameUI;
    /// Before the confirmation opens, and after it was cancelled.
    Action showModal;
    Action hideModal;

    float _totalTime = 0;
};

}  // namespace Fennick::Scripts

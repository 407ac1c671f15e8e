/*
 * Swaps the play overlay between the look-up hint and the clock with the score, and starts or
 * cancels the countdown.
 */
#include "experiences/fennick/ui/GameUI.h"

namespace Fennick::Scripts {

void GameUI::Describe(Fields& fields) {
    fields("timer", timer);
    fields("lookupPanel", lookupPanel);
    fields("scoreText", scoreText);
    fields("countdown", countdown);
    fields("scorePanel", scorePanel);
}

void GameUI::Awake() {
    Utils::CheckObject(timer, "timer");
    Utils::CheckObject(lookupPanel, "lookupPanel");
    Utils::CheckObject(scoreText, "scoreText");
    Utils::CheckObject(countdown, "countdown");
    Utils::CheckObject(scorePanel, "scorePanel");
}

void GameUI::ShowLookup(bool show) {
    lookupPanel->SetActive(show);
    scorePanel->SetActive(!show);
    // The timer is a component, so the object that owns it is what gets hidden.
    timer->Owner().SetActive(!show);
}

void GameUI::Reset() {
    UpdateScore(0);
    countdown->CancelCountdown();
    // Only the hint is hidden. The clock and the score panel stay as they were until `LookupMode`
    // or `GameMode` sets them.
    lookupPanel->SetActive(false);
}

void GameUI::StartCountdown() {
    constexpr int NoBanner = -1;
    countdown->DisplayCountdown(NoBanner);
    lookupPanel->SetActive(false);
}

}  // namespace Fennick::Scripts

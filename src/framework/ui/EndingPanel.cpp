/*
 * Plays out the end of a round. Setup builds a row for each leaderboard entry, sets the round
 * label and starts EndingSequence, which swaps the time's-up image for the leaderboard and later
 * shows the button that fits the round. PulseRow runs beside it for the player's row. This
 * component starts both tasks, so StopAllTasks ends them together, in Setup as in SkipAnimation.
 * SkipAnimation builds no rows, so Setup must come first.
 */
#include "framework/ui/EndingPanel.h"

#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UILeaderboardEntry.h"

namespace Templates::Shared {
namespace {

constexpr float RoundFontSize = 81.5f;
constexpr float FinalRoundFontSize = 60;
// Ten whole beats of PulseSpacing, so the swell has died away by the time PulseRow stops; it does
// not reset the scale afterwards.
constexpr float PulseSeconds = 20;
constexpr float PulseSpacing = 2;

}  // namespace

void EndingPanel::Describe(Fields& fields) {
    fields("roundLabel", roundLabel);
    fields("endingConfettiVFX", endingConfettiVFX);
    fields("endingTimesUpDisplayTime", endingTimesUpDisplayTime);
    fields("endingButtonPopupDelay", endingButtonPopupDelay);
    fields("timesUpImage", timesUpImage);
    fields("playAgainButton", playAgainButton);
    fields("nextRoundButton", nextRoundButton);
    fields("leaderboardContainer", leaderboardContainer);
    fields("leaderboardEntryPrefab", leaderboardEntryPrefab);
    fields("leaderboardContainerTransform", leaderboardContainerTransform);
}

void EndingPanel::Reset() {
    Show(false);
    timesUpImage->SetActive(false);
    for (const Ref<ParticleSystem>& effect : ConfettiEffects()) effect->Stop();
}

void EndingPanel::Setup(std::span<const MinigameManager::LeaderboardEntry> inLeaderboard, int inGameRound,
                        int inMaxRound) {
    // An earlier setup may still be pulsing a row that is about to go.
    StopAllTasks();
    ShowLeaderboard(false);
    GenerateRows(inLeaderboard);

    // Rounds count from 1: round 2 of 3 reads "ROUND 2", and round 3 of 3 is the final one.
    const bool isFinal = inGameRound == inMaxRound;
    roundLabel->fontSize = isFinal ? FinalRoundFontSize : RoundFontSize;
    roundLabel->SetText(isFinal ? "FINAL ROUND" : fmt::format("ROUND {}", inGameRound));

    StartTask(EndingSequence(inGameRound, inMaxRound));
}

void EndingPanel::SkipAnimation(int inGameRound, int inMaxRound) {
    StopAllTasks();
    ShowLeaderboard(true);
    ShowButtons(inGameRound == inMaxRound, inGameRound < inMaxRound);
}

float EndingPanel::PulsedDecayFunc(float inTime, float /*spacing*/) {
    const float phase = glm::fract(inTime / PulseSpacing);
    // The parabola peaks at 1 halfway through a beat, and the eighth power narrows it. At 0.5
    // seconds the phase is 0.25 and 0.75 to the eighth gives about 0.1; at 1 second the result is
    // 1.
    return std::pow(4 * phase * (1 - phase), 8.0f);
}

float EndingPanel::DecayFunc(float initialTime, float decayTime) {
    if (initialTime < 0) return 1;
    // Tested before the division, so a decayTime of 0 is never divided by. At 0.5 of 2 seconds,
    // 0.75 is left, which squares to about 0.56.
    if (initialTime >= decayTime) return 0;
    const float left = 1 - initialTime / decayTime;
    return left * left;
}

void EndingPanel::Awake() {
    Utils::CheckObject(roundLabel, "roundLabel");
    Utils::CheckObject(endingConfettiVFX, "endingConfettiVFX");
    Utils::CheckObject(playAgainButton, "playAgainButton");
    Utils::CheckObject(nextRoundButton, "nextRoundButton");
    Utils::CheckObject(leaderboardEntryPrefab, "leaderboardEntryPrefab");
    Utils::CheckObject(leaderboardContainerTransform, "leaderboardContainerTransform");
    _audioManager = FindComponent<AudioManager>();
}

void EndingPanel::GenerateRows(std::span<const MinigameManager::LeaderboardEntry> leaderboard) {
    for (; !_generatedEntries.empty(); _generatedEntries.pop_back()) DestroyImmediate(_generatedEntries.back());

    for (const MinigameManager::LeaderboardEntry& entry : leaderboard) {
        const Ref<SceneObject> row = Instantiate(leaderboardEntryPrefab, leaderboardContainerTransform);
        _generatedEntries.push_back(row);
        row->GetComponent<UILeaderboardEntry>()->InitEntry(entry);
        // The pulse is timed from here, so its 20 seconds include the wait before the leaderboard
        // shows.
        if (entry.IsPlayer) StartTask(PulseRow(row, Time::Now()));
    }
}

Task EndingPanel::EndingSequence(int gameRound, int maxRound) {
    co_await Seconds(endingTimesUpDisplayTime);
    ShowLeaderboard(true);
    for (const Ref<ParticleSystem>& effect : ConfettiEffects()) effect->Play();
    _audioManager->PlaySFX(SFX_EVENT::SFX_Leaderboard);
    // No wait separates this from ShowLeaderboard, so buttons left on by an earlier round do not
    // appear along with the new leaderboard.
    ShowButtons(false, false);

    co_await Seconds(endingButtonPopupDelay);
    ShowButtons(gameRound == maxRound, gameRound < maxRound);
}

Task EndingPanel::PulseRow(Ref<SceneObject> row, float startTime) {
    for (float now = Time::Now(); now - startTime < PulseSeconds; now = Time::Now()) {
        const float swell = std::sin(20 * now - startTime) * PulsedDecayFunc(now - startTime, PulseSpacing);
        row->SetLocalScale(Vec3(1 + 0.1f * swell));
        co_await NextFrame();
    }
}

void EndingPanel::ShowLeaderboard(bool show) {
    timesUpImage->SetActive(!show);
    leaderboardContainer->SetActive(show);
}

void EndingPanel::ShowButtons(bool playAgain, bool nextRound) {
    playAgainButton->Owner().SetActive(playAgain);
    nextRoundButton->Owner().SetActive(nextRound);
}

std::vector<Ref<ParticleSystem>> EndingPanel::ConfettiEffects() const {
    return endingConfettiVFX->Owner().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
}

}  // namespace Templates::Shared

#pragma once

#include <functional>
#include <span>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/minigame/MinigameManager.h"

namespace Engine {
class ParticleSystem;
}

namespace Templates::Shared {

class AudioManager;

/// The end of a round: first that time is up, then the leaderboard with confetti, then the button that leads on.
class EndingPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(bool show) { Owner().SetActive(show); }
    void Reset();

    /// Begins the sequence, so the panel must be shown.
    void Setup(std::span<const MinigameManager::LeaderboardEntry> inLeaderboard, int inGameRound, int inMaxRound);
    /// Jumps to the sequence's end, without confetti or sound.
    void SkipAnimation(int inGameRound, int inMaxRound);

    void AddPlayAgainListener(std::function<void()> callback) {
        playAgainButton->onClick.Add(this, std::move(callback));
    }
    void AddNextRoundListener(std::function<void()> callback) {
        nextRoundButton->onClick.Add(this, std::move(callback));
    }

    /// A short swell from 0 to 1 and back, every two seconds whatever the spacing.
    static float PulsedDecayFunc(float inTime, float spacing);
    /// Eases from 1 at time 0 down to 0 at `decayTime`.
    static float DecayFunc(float initialTime, float decayTime);

private:
    void Awake() override;

    void GenerateRows(std::span<const MinigameManager::LeaderboardEntry> leaderboard);
    Task EndingSequence(int gameRound, int maxRound);
    static Task PulseRow(Ref<SceneObject> row, float startTime);

    void ShowLeaderboard(bool show);
    void ShowButtons(bool playAgain, bool nextRound);
    /// The confetti and the effects below it.
    std::vector<Ref<ParticleSystem>> ConfettiEffects() const;

    Ref<Label> roundLabel;
    Ref<ParticleSystem> endingConfettiVFX;
    /// Seconds until the leaderboard, and from then until the button.
    float endingTimesUpDisplayTime = 1.5f;
    float endingButtonPopupDelay = 2;
    Ref<SceneObject> timesUpImage;
    Ref<Button> playAgainButton;
    Ref<Button> nextRoundButton;
    Ref<SceneObject> leaderboardContainer;
    Asset<Prefab> leaderboardEntryPrefab;
    /// The rows' parent.
    Ref<SceneObject> leaderboardContainerTransform;

    std::vector<Ref<SceneObject>> _generatedEntries;
    Ref<AudioManager> _audioManager;
};

}  // namespace Templates::Shared

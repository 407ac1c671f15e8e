#pragma once

#include "experiences/fennick/loop/Tappable.h"
#include "experiences/fennick/ui/FennickUI.h"
#include "framework/audio/AudioManager.h"

namespace Fennick::Scripts::GameLoop {

/// The game: rounds in which characters come out at random, and each one that is tapped scores. Its owner updates it
/// once a frame.
class WhackAMoleManager final : public Object {
public:
    WhackAMoleManager(Ref<FennickUI> ui, Asset<WhackAMoleSettingsData> gameSettings, Ref<AudioManager> audioManager);

    void SetTappables(std::vector<Ref<Tappable>> tappables, Ref<SceneObject> cameraTransform);

    /// A new game. Throws `NullReferenceError` until there are tappables.
    void Start();
    void Update();

    /// Freezes the round's clock and the characters.
    void Pause();
    /// Brings the ending panel back too, if the round had ended.
    void Resume();
    /// After `Resume`: a countdown starts over, to give the visitor time to find the scene again.
    void ResumeFromTrackingLost();

    /// Back to before the first game.
    void Reset();
    void Teardown();

    /// With the number of rounds completed in the session.
    Event<int> RoundCompleted;

private:
    enum class Phase { Idle, Countdown, Round, RoundEnd };

    void SetupGameManager();
    void InitializeTappables(Ref<SceneObject> cameraTransform);
    std::span<const Ref<Tappable>> Tappables() const;

    void StartNewGame();
    void StartNewRound();
    void ResetGame();
    void StartNextRound();
    void OnCountdownFinished();
    void RoundOver();
    void ShowRoundEndUI();

    void CheckTrigger();
    void BeginInterval();
    void TriggerTappable();
    void CheckTouches();

    void OnPopIn() { _audioManager->PlaySFX(SFX_EVENT::SFX_Dash); }
    void OnPopOut() { _audioManager->PlaySFX(SFX_EVENT::SFX_Dash); }
    void OnDash() { _audioManager->PlaySFX(SFX_EVENT::SFC_FN_HoverDash); }
    void OnTapped();

    Ref<FennickUI> _ui;
    Asset<WhackAMoleSettingsData> _gameSettings;
    Ref<AudioManager> _audioManager;
    MinigameManager _miniGameManager;
    MinigameManager::ActiveLeaderboard _leaderboard;

    std::optional<std::vector<Ref<Tappable>>> _tappables;
    /// Kept between attempts, so that they do not allocate.
    std::vector<std::size_t> _readyTappableIndices;

    /// The game time of the last attempt to send a character out, and the seconds from then to the next.
    float _lastTime = 0;
    float _currentTriggerTime = 0;
    Phase _phase = Phase::Idle;
    bool _paused = false;
};

}  // namespace Fennick::Scripts::GameLoop

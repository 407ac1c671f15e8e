#pragma once

#include <functional>

#include "engine/render/Texture.h"
#include "framework/Prelude.h"

namespace Templates::Shared {

/// The round clock, the score, the rounds and the leaderboard of one game. Its owner ticks it once a frame.
/// The opponents are made up: their scores are drawn from the visitor's own.
class MinigameManager {
public:
    struct LeaderboardActor {
        std::string actorName;
        Asset<Texture> actorImage;

        void Describe(Fields& fields);
    };

    struct LeaderboardEntry {
        LeaderboardActor Actor;
        bool IsPlayer = false;
        int Score = 0;
        /// 0 is the best.
        int Rank = 0;
    };

    struct LeaderboardConstructionData {
        LeaderboardActor PlayerActor;
        std::vector<LeaderboardActor> OpponentActorList;
        int PerUnitPoints = 0;
        /// How many units fewer, and more, than the visitor an opponent may score in a round.
        int MinOpponentUnitOffset = 0;
        int MaxOpponentUnitOffset = 0;
        float OpponentUnitPointsMultiplier = 0;
    };

    struct ActiveLeaderboard {
        LeaderboardEntry PlayerEntry;
        std::vector<LeaderboardEntry> OpponentEntries;
        LeaderboardConstructionData ConstructionData;
    };

    std::function<void(float elapsed, float remaining)> TimerUpdated;
    std::function<void(float length)> TimerReset;
    std::function<void()> TimerEnded;
    std::function<void(int score)> ScoreChanged;
    std::function<void(int round)> RoundChanged;

    void UpdateMinigameManager();

    // The timer runs while it is started, not paused and not out of focus.
    void StartTimer(float inSeconds);
    void SetTimerPause(bool pause) { _timerIsPaused = pause; }
    void SetOutOfFocus(bool isOutOfFocus) { _appOutOfFocus = isOutOfFocus; }
    /// Winds it back without starting or stopping it.
    void ResetTimer();
    float GameplayTimerTimeElapsed() const { return _timeElapsed; }
    float TimerTimeRemaining() const { return _gameplayTimerLength - _timeElapsed; }

    int GameplayScore() const { return _gameplayScoreValue; }
    void SetGameplayScore(int score);
    void AddToScore(int inValue, int inUnits);
    void SubtractFromScore(int inValue);
    void ResetScore();
    int PlayerUnitsObtained() const { return _playerUnitsObtained; }
    void ResetPlayerUnitsObtained() { _playerUnitsObtained = 0; }

    /// From 1; 0 before the first game.
    int GameplayRound() const { return _gameplayRoundValue; }
    void SetGameplayRound(int round);
    void StartNewRound() { SetGameplayRound(_gameplayRoundValue + 1); }
    void ResetRounds() { SetGameplayRound(1); }
    void RoundEnded() { ++_roundsCompletedInSession; }
    int RoundsCompletedInSession() const { return _roundsCompletedInSession; }

    static ActiveLeaderboard GenerateLeaderboard(const LeaderboardConstructionData& data);
    static void ResetLeaderboard(ActiveLeaderboard& active);
    /// Gives each opponent its points for the round, and returns everyone, best first.
    std::vector<LeaderboardEntry> RefreshLeaderboardForRound(ActiveLeaderboard& active) const;

private:
    std::int64_t DrawOpponentUnits(const LeaderboardConstructionData& data) const;

    float _timeElapsed = 0;
    float _gameplayTimerLength = 30;
    bool _timerStarted = false;
    bool _timerIsPaused = false;
    bool _appOutOfFocus = false;

    int _gameplayScoreValue = 0;
    int _playerUnitsObtained = 0;
    int _gameplayRoundValue = 0;
    int _roundsCompletedInSession = 0;
};

/// The settings asset of those who stand on a leaderboard.
struct LeaderboardData {
    MinigameManager::LeaderboardActor playerLeaderboardActor;
    std::vector<MinigameManager::LeaderboardActor> leaderboard;

    void Describe(Fields& fields);
};

}  // namespace Templates::Shared

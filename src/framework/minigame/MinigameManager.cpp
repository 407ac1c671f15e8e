/*
 * Runs a game's timer, score and round, and ranks the player against simulated opponents.
 * `StartTimer` arms the clock, and `UpdateMinigameManager` must then be called every frame to move
 * it; changes go out through callbacks that may be left unset. The caller keeps the board from
 * `GenerateLeaderboard` and passes it to `RefreshLeaderboardForRound`, which reads the player's
 * score and units, so those must be up to date first.
 */
#include "framework/minigame/MinigameManager.h"

#include <cmath>
#include <limits>

#include "engine/render/Texture.h"

namespace Templates::Shared {
namespace {

/// Any number can be typed into the tuning panel, so points stop at the limits instead of overflowing.
int Saturated(double value) {
    using Limits = std::numeric_limits<int>;
    // A double holds every int exactly, so the sum of two ints is still right when it gets here:
    // 2147483647 + 10 comes out as 2147483647.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

void MinigameManager::LeaderboardActor::Describe(Fields& fields) {
    fields("actorName", actorName);
    fields("actorImage", actorImage);
}

void LeaderboardData::Describe(Fields& fields) {
    fields("playerLeaderboardActor", playerLeaderboardActor);
    fields("leaderboard", leaderboard);
}

void MinigameManager::UpdateMinigameManager() {
    if (!_timerStarted || _timerIsPaused || _appOutOfFocus) return;

    // Held at the length, so the last update reports the full time: 9.99 plus a frame of 0.02
    // gives 10 on a timer of 10 seconds.
    _timeElapsed = std::min(_timeElapsed + Time::Delta(), _gameplayTimerLength);
    if (TimerUpdated) TimerUpdated(_timeElapsed, TimerTimeRemaining());

    if (TimerTimeRemaining() != 0) return;
    // Cleared before the callback, so a listener that calls `StartTimer` from `TimerEnded` leaves
    // the new timer running.
    _timerStarted = false;
    if (TimerEnded) TimerEnded();
}

void MinigameManager::StartTimer(float inSeconds) {
    _gameplayTimerLength = std::max(inSeconds, 0.0f);
    _timeElapsed = 0;
    _timerStarted = true;
    _timerIsPaused = false;
}

void MinigameManager::ResetTimer() {
    // The started and paused flags stay as they are, so a running timer goes on from 0.
    _timeElapsed = 0;
    if (TimerReset) TimerReset(_gameplayTimerLength);
}

void MinigameManager::SetGameplayScore(int score) {
    _gameplayScoreValue = score;
    if (ScoreChanged) ScoreChanged(score);
}

void MinigameManager::AddToScore(int inValue, int inUnits) {
    // `ScoreChanged` is called in here, before the units are added, so its listener still finds
    // the old unit count.
    SetGameplayScore(Saturated(static_cast<double>(_gameplayScoreValue) + inValue));
    _playerUnitsObtained += inUnits;
}

void MinigameManager::SubtractFromScore(int inValue) {
    SetGameplayScore(Saturated(static_cast<double>(_gameplayScoreValue) - inValue));
}

void MinigameManager::ResetScore() {
    SetGameplayScore(0);
    ResetPlayerUnitsObtained();
}

void MinigameManager::SetGameplayRound(int round) {
    _gameplayRoundValue = round;
    if (RoundChanged) RoundChanged(round);
}

MinigameManager::ActiveLeaderboard MinigameManager::GenerateLeaderboard(const LeaderboardConstructionData& data) {
    ActiveLeaderboard active{.PlayerEntry = {.Actor = data.PlayerActor, .IsPlayer = true}, .ConstructionData = data};
    for (const LeaderboardActor& actor : data.OpponentActorList) active.OpponentEntries.push_back({.Actor = actor});
    return active;
}

void MinigameManager::ResetLeaderboard(ActiveLeaderboard& active) {
    // Ranks keep their last values until the next refresh.
    active.PlayerEntry.Score = 0;
    for (LeaderboardEntry& opponent : active.OpponentEntries) opponent.Score = 0;
}

std::vector<MinigameManager::LeaderboardEntry> MinigameManager::RefreshLeaderboardForRound(
    ActiveLeaderboard& active) const {
    const LeaderboardConstructionData& data = active.ConstructionData;
    // Halves round to the even neighbour.
    const double unitPoints =
        Saturated(std::nearbyint(data.OpponentUnitPointsMultiplier * static_cast<float>(data.PerUnitPoints)));

    active.PlayerEntry.Score = _gameplayScoreValue;
    // These point into `active`, so the scores and ranks set below stay in the board for the next
    // round, while the caller gets copies.
    std::vector<LeaderboardEntry*> standings{&active.PlayerEntry};
    for (LeaderboardEntry& opponent : active.OpponentEntries) {
        // An opponent's score builds on its last one, whereas the player's is replaced by the
        // current total. With 10 points per unit and a multiplier of 1.5, a unit gives 15, so an
        // opponent at 30 who draws 3 units reaches 75.
        opponent.Score = Saturated(opponent.Score + static_cast<double>(DrawOpponentUnits(data)) * unitPoints);
        // Compares with the player and the opponents scored so far in this pass.
        if (std::ranges::count(standings, opponent.Score, &LeaderboardEntry::Score) > 0) {
            opponent.Score = Saturated(opponent.Score + unitPoints);
            Log::Error("There was another opponent with this score. Increasing this score to avoid duplicates!");
        }
        standings.push_back(&opponent);
    }

    // Highest first. Equal scores keep the order in which they were added, which puts the player
    // ahead of an opponent.
    std::ranges::stable_sort(standings, std::greater(), &LeaderboardEntry::Score);
    std::vector<LeaderboardEntry> ranked;
    for (LeaderboardEntry* entry : standings) {
        // The leader has rank 0. It is set before the copy is made, so the board and the returned
        // list agree.
        entry->Rank = static_cast<int>(ranked.size());
        ranked.push_back(*entry);
    }
    return ranked;
}

std::int64_t MinigameManager::DrawOpponentUnits(const LeaderboardConstructionData& data) const {
    const std::int64_t units = _playerUnitsObtained;
    // Negated as a double, because the smallest int has no positive counterpart. While the player
    // has no units the lowest offset is 0.
    const int lowestOffset = units > 0 ? Saturated(-static_cast<double>(data.MinOpponentUnitOffset)) : 0;
    const int offset = Random::Range(lowestOffset, data.MaxOpponentUnitOffset);
    // With 5 units and offsets of 2 down and 3 up, the result lies within 3 to 8. With 1 unit, an
    // offset of -2 gives 0 rather than -1. The sums are made in 64 bits, so they cannot overflow.
    return std::max<std::int64_t>(0, std::min(units + offset, units + data.MaxOpponentUnitOffset));
}

}  // namespace Templates::Shared

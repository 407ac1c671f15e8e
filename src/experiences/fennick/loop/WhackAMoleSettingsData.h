#pragma once

#include "experiences/common/Prelude.h"
#include "framework/minigame/MinigameManager.h"

namespace Fennick::Scripts {

/// What all characters share.
struct TappableSettingsData {
    /// The hovers after the first: from the one up to, but not including, the other.
    int minHovers = 1;
    int maxHovers = 3;
    /// Seconds from going in until it may come out again.
    float tappableCooldownDuration = 0.5f;
    /// How many hover paths the animator controller has.
    int numPaths = 4;

    void Describe(Fields& fields) {
        fields("minHovers", minHovers);
        fields("maxHovers", maxHovers);
        fields("tappableCooldownDuration", tappableCooldownDuration);
        fields("numPaths", numPaths);
    }
};

/// The rules of the game. Times are in seconds.
struct WhackAMoleSettingsData {
    float roundTimer = 30;
    int numRounds = 3;
    int scorePerTap = 100;
    /// Between two attempts to send a character out.
    float minTriggerTime = 0.5f;
    float maxTriggerTime = 1;
    /// How many characters may be out or cooling down at once.
    int spawnCap = 6;
    Asset<TappableSettingsData> tappablesettings;

    Asset<LeaderboardData> leaderboardData;
    int minOpponentScoreOffset = 3;
    int maxOpponentScoreOffset = 3;
    float opponentUnitPointsMultiplier = 0.75f;

    void Describe(Fields& fields) {
        fields("roundTimer", roundTimer);
        fields("numRounds", numRounds);
        fields("scorePerTap", scorePerTap);
        fields("minTriggerTime", minTriggerTime);
        fields("maxTriggerTime", maxTriggerTime);
        fields("spawnCap", spawnCap);
        fields.Required("tappablesettings", tappablesettings);
        fields.Required("leaderboardData", leaderboardData);
        fields("minOpponentScoreOffset", minOpponentScoreOffset);
        fields("maxOpponentScoreOffset", maxOpponentScoreOffset);
        fields("opponentUnitPointsMultiplier", opponentUnitPointsMultiplier);
    }
};

}  // namespace Fennick::Scripts

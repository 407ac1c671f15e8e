#pragma once

#include "experiences/common/frame/ExperienceData.h"
#include "framework/minigame/MinigameManager.h"
#include "framework/tunables/QueuelineBaseExperienceData.h"

namespace Templates::Experiences {

/// What the settings assets of the queue-line games share.
struct QueuelineExperienceData : QueuelineBaseExperienceData, ExperienceData {
    void Describe(Fields& fields) override;

    /// The rows of the tuning panel: those of every queue-line game, with the game's `own` before the last.
    std::vector<BaseDebugValue*> PanelValues(std::initializer_list<BaseDebugValue*> own);

    /// How many units that round has beyond the game's usual number.
    int UnitsToAddForRound(int round) const;
    /// Where a unit that has been taken flies to, as seen from the camera.
    Vec3 CameraNode() const;

    Asset<Prefab> environmentPrefab;

    // Each game's `Describe` lists these two, since their keys differ.
    MinigameManager::LeaderboardActor PlayerLeaderboardActor;
    std::vector<MinigameManager::LeaderboardActor> LeaderboardOpponents;
};

}  // namespace Templates::Experiences

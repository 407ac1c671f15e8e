#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/minigame/MinigameManager.h"

namespace Templates::Shared {

/// One row of the leaderboard.
class UILeaderboardEntry final : public Component {
public:
    void Describe(Fields& fields) override;

    void InitEntry(const MinigameManager::LeaderboardEntry& inEntryData);

private:
    Ref<Image> actorImage;
    Ref<SceneObject> userOutline;
    Ref<Label> scoreLabel;
    /// By rank. Those who come after them go without.
    std::vector<Ref<SceneObject>> placeMedals;
};

}  // namespace Templates::Shared

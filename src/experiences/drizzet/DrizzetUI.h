#pragma once

#include "experiences/common/queueline/QueuelineUI.h"
#include "experiences/drizzet/DrizzetExperienceData.h"

namespace Drizzet::Scripts {

/// Drizzet's screens. The reticle shows while a round runs.
class DrizzetUI final : public QueuelineUI {
public:
    void Describe(Fields& fields) override;

    /// Fills the tuning panel. The settings must outlive it.
    void InjectDependencies(DrizzetExperienceData& expData);

    void SetupUIForNewRound() override;
    void SetupUIForRoundBegin() override { reticalObject->SetActive(true); }
    void SetupUIForExperienceGameplayEnded(const std::vector<MinigameManager::LeaderboardEntry>& entries, int round,
                                           int maxRound) override;
    void SetupUIForExperienceReset() override;

    void TogglePullHint(bool show);
    /// While a finger pulls, the hint keeps only its words, so that its trail and finger leave the pouch in sight.
    void FollowPull(bool pulling);

    Ref<SceneObject> reticalObject;
    /// Shows how to shoot; a UI may do without.
    Ref<SceneObject> pullHint;
    /// The part of the hint that acts the pull out; a hint may do without.
    Ref<SceneObject> pullGuide;
};

}  // namespace Drizzet::Scripts

#include "framework/ui/UILeaderboardEntry.h"

#include "engine/render/Texture.h"

namespace Templates::Shared {

void UILeaderboardEntry::Describe(Fields& fields) {
    fields("actorImage", actorImage);
    fields("userOutline", userOutline);
    fields("scoreLabel", scoreLabel);
    fields("placeMedals", placeMedals);
}

void UILeaderboardEntry::InitEntry(const MinigameManager::LeaderboardEntry& inEntryData) {
    actorImage->sprite = inEntryData.Actor.actorImage;
    scoreLabel->SetText(std::to_string(inEntryData.Score));
    // The score panel is hidden by now, and its name passes to where the score is shown.
    if (inEntryData.IsPlayer) scoreLabel->Owner().SetName("Score");
    userOutline->SetActive(inEntryData.IsPlayer);
    if (inEntryData.Rank < std::ssize(placeMedals)) At(placeMedals, inEntryData.Rank, "placeMedals")->SetActive(true);
}

}  // namespace Templates::Shared

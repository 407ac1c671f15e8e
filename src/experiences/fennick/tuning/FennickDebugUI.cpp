/*
 * Checks the panel's parts at the start, lets the button open and close the container, and fills
 * the inputs from the game's settings. `Initialize` copies the values into the fields as text at
 * the moment it is called and keeps no link to the settings. A later change to them shows only
 * after another call.
 */
#include "experiences/fennick/tuning/FennickDebugUI.h"

namespace Fennick::Scripts {

void FennickDebugUI::Describe(Fields& fields) {
    fields("debugButton", debugButton);
    fields("container", container);
    fields("spawnRateMinMax", spawnRateMinMax);
    fields("scoreOffsetMinMax", scoreOffsetMinMax);
    fields("numHoversMinMax", numHoversMinMax);
    fields("pointsPerPalloInputField", pointsPerPalloInputField);
    fields("spawnCapInputField", spawnCapInputField);
    fields("respawnTimerInputField", respawnTimerInputField);
}

void FennickDebugUI::Awake() {
    Utils::CheckObject(debugButton, "debugButton");
    Utils::CheckObject(container, "container");
    Utils::CheckObject(spawnRateMinMax, "spawnRateMinMax");
    Utils::CheckObject(scoreOffsetMinMax, "scoreOffsetMinMax");
    Utils::CheckObject(numHoversMinMax, "numHoversMinMax");
    Utils::CheckObject(pointsPerPalloInputField, "pointsPerPalloInputField");
    Utils::CheckObject(spawnCapInputField, "spawnCapInputField");
    Utils::CheckObject(respawnTimerInputField, "respawnTimerInputField");

    // Closed at first, so that the first press opens it.
    container->SetActive(false);
    // Each press inverts the container's present flag, so it needs no record of its own.
    debugButton->onClick.Add(this, [this] { container->SetActive(!container->IsActiveSelf()); });
}

void FennickDebugUI::Initialize(const WhackAMoleSettingsData& gameSettings) {
    // The hover limits and the cooldown sit in this nested object, which has to be there before
    // the call.
    const TappableSettingsData& tappables = *gameSettings.tappablesettings;
    // The pair shown is two trigger times, so a larger number here means a longer time, not a
    // faster rate.
    spawnRateMinMax->SetValues(gameSettings.minTriggerTime, gameSettings.maxTriggerTime);
    scoreOffsetMinMax->SetValues(gameSettings.minOpponentScoreOffset, gameSettings.maxOpponentScoreOffset);
    numHoversMinMax->SetValues(tappables.minHovers, tappables.maxHovers);
    pointsPerPalloInputField->SetText(std::to_string(gameSettings.scorePerTap));
    spawnCapInputField->SetText(std::to_string(gameSettings.spawnCap));
    respawnTimerInputField->SetText(ToText(tappables.tappableCooldownDuration));
}

}  // namespace Fennick::Scripts

/*
 * Ties two tuning panels to the game's data and characters. Text typed into the debug UI is parsed
 * and written straight into the settings that the experience data refers to, so the game meets the
 * new value the next time it reads that setting. The adjustment panel gets the objects to move,
 * and reports which one is selected; its animation buttons are offered when that is a character.
 * `Start` shows one panel and hides the other, and `Reset` hides both.
 */
#include "experiences/fennick/tuning/DebugModeManager.h"

namespace Fennick::Scripts {
namespace {

// A text that is no such number changes nothing.

template <class Settings>
TextListener Writing(Asset<Settings> settings, int Settings::*value) {
    // The listener holds its own handle to the settings, as it runs long after this function has
    // returned. Typing "abc" into a field that stands at 6 writes the 6 back.
    return [=](const std::string& text) { (*settings).*value = ParseInt(text).value_or((*settings).*value); };
}

template <class Settings>
TextListener Writing(Asset<Settings> settings, float Settings::*value) {
    return [=](const std::string& text) { (*settings).*value = ParseFloat(text).value_or((*settings).*value); };
}

}  // namespace

DebugModeManager::DebugModeManager(Asset<FennickExperienceData> experienceData, Ref<FennickDebugUI> debugUI,
                                   Ref<AdjustmentPanel> adjustmentPanel, std::vector<Ref<SceneObject>> transforms)
    : _experienceData(std::move(experienceData)), _adjustmentPanel(adjustmentPanel), _debugUI(debugUI) {
    // Added before the panel is initialised, so that a selection made during that call is not
    // missed.
    _adjustmentPanel->NewTransformSelected.Add(this, &DebugModeManager::NewTransformSelected);
    _adjustmentPanel->Initialize(std::move(transforms), _experienceData->scaleProgression);
    InitializeDebugUI();
}

void DebugModeManager::InitializeDebugUI() {
    using Game = WhackAMoleSettingsData;
    const Asset<Game>& game = _experienceData->gameSettings;
    const Asset<TappableSettingsData>& tappables = game->tappablesettings;

    // Comes before the listeners, so that filling in the current values cannot write anything
    // back.
    _debugUI->Initialize(*game);
    _debugUI->AddMinSpawnRateListener(Writing(game, &Game::minTriggerTime));
    _debugUI->AddMaxSpawnRateListener(Writing(game, &Game::maxTriggerTime));
    _debugUI->AddMinScoreOffsetListener(Writing(game, &Game::minOpponentScoreOffset));
    _debugUI->AddMaxScoreOffsetListener(Writing(game, &Game::maxOpponentScoreOffset));
    _debugUI->AddMinNumHoversListener(Writing(tappables, &TappableSettingsData::minHovers));
    _debugUI->AddMaxNumHoversListener(Writing(tappables, &TappableSettingsData::maxHovers));
    _debugUI->AddPointsPerPalloListener(Writing(game, &Game::scorePerTap));
    _debugUI->AddSpawnCapListener(Writing(game, &Game::spawnCap));
    _debugUI->AddRespawnCooldownListener(Writing(tappables, &TappableSettingsData::tappableCooldownDuration));
}

void DebugModeManager::Start(bool adjustmentMode) {
    _adjustmentPanel->Owner().SetActive(adjustmentMode);
    _debugUI->Owner().SetActive(!adjustmentMode);
}

void DebugModeManager::Reset() {
    _adjustmentPanel->Owner().SetActive(false);
    _debugUI->Owner().SetActive(false);
}

void DebugModeManager::NewTransformSelected(Ref<SceneObject> selection) {
    // Null both for an empty selection and for an object that is not a character, such as the
    // structure.
    _currentTappable = selection ? selection->GetComponent<GameLoop::Tappable>() : nullptr;
    // Listeners of the previous selection would otherwise pile up, and one press would be handled
    // several times.
    _adjustmentPanel->ClearAnimationListeners();
    _adjustmentPanel->ShowAnimationButtons(static_cast<bool>(_currentTappable));
    if (!_currentTappable) return;

    _adjustmentPanel->AddFreezeButtonListener(Bind(this, &DebugModeManager::OnFreezeButton));
    _adjustmentPanel->AddStartAnimationButtonListener(Bind(this, &DebugModeManager::OnStartAnimationButton));
}

}  // namespace Fennick::Scripts

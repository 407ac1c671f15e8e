/*
 * Shows the tunable rules and reports edits to them as raw text. Six of the listener methods go to
 * the paired fields, which also keep the two ends in order; the other three attach to a single
 * field's end-of-edit event. The panel neither parses the text nor writes it to the settings, so
 * that is left to the listeners.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "experiences/fennick/loop/WhackAMoleSettingsData.h"
#include "experiences/fennick/tuning/MinMaxInputField.h"

namespace Fennick::Scripts {

/// The fields in which the game's rules are tuned, behind a button. A listener hears the end of each edit.
class FennickDebugUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the settings as they are now.
    void Initialize(const WhackAMoleSettingsData& gameSettings);

    // The listener of one end may hear a value typed into the other. With 2 and 5 shown, typing 7
    // as the minimum reports 7 to the maximum's listeners as well.
    void AddMinSpawnRateListener(TextListener listener) { spawnRateMinMax->AddMinListener(std::move(listener)); }
    void AddMaxSpawnRateListener(TextListener listener) { spawnRateMinMax->AddMaxListener(std::move(listener)); }
    void AddMinScoreOffsetListener(TextListener listener) { scoreOffsetMinMax->AddMinListener(std::move(listener)); }
    void AddMaxScoreOffsetListener(TextListener listener) { scoreOffsetMinMax->AddMaxListener(std::move(listener)); }
    void AddMinNumHoversListener(TextListener listener) { numHoversMinMax->AddMinListener(std::move(listener)); }
    void AddMaxNumHoversListener(TextListener listener) { numHoversMinMax->AddMaxListener(std::move(listener)); }
    void AddPointsPerPalloListener(TextListener listener) { Listen(*pointsPerPalloInputField, std::move(listener)); }
    void AddSpawnCapListener(TextListener listener) { Listen(*spawnCapInputField, std::move(listener)); }
    void AddRespawnCooldownListener(TextListener listener) { Listen(*respawnTimerInputField, std::move(listener)); }

private:
    void Awake() override;

    // Adds to the field's event, so listeners given earlier stay.
    void Listen(InputField& field, TextListener listener) { field.onEndEdit.Add(this, std::move(listener)); }

    Ref<Button> debugButton;
    Ref<SceneObject> container;
    // Each of these three holds two inputs, which makes nine in all with the single ones below.
    Ref<MinMaxInputField> spawnRateMinMax;
    Ref<MinMaxInputField> scoreOffsetMinMax;
    Ref<MinMaxInputField> numHoversMinMax;
    Ref<InputField> pointsPerPalloInputField;
    Ref<InputField> spawnCapInputField;
    Ref<InputField> respawnTimerInputField;
};

}  // namespace Fennick::Scripts

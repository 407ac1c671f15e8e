/*
 * Adds the game's settings and the adjustment panel's step sizes to the data that localised
 * experiences share.
 */
#pragma once

#include "experiences/common/localised/LocalisedExperienceData.h"
#include "experiences/fennick/loop/WhackAMoleSettingsData.h"

namespace Fennick::Scripts {

struct FennickExperienceData : LocalisedExperienceData {
    Asset<WhackAMoleSettingsData> gameSettings;
    /// The step sizes of the adjustment panel.
    std::vector<float> scaleProgression{0.25f, 1, 5, 10, 25};

    void Describe(Fields& fields) {
        // Without this call the inherited fields would go undescribed.
        LocalisedExperienceData::Describe(fields);
        fields.Required("gameSettings", gameSettings);
        fields("scaleProgression", scaleProgression);
    }
};

}  // namespace Fennick::Scripts

#pragma once

#include "experiences/common/Prelude.h"

namespace Templates::Experiences {

/// What the settings asset of every experience holds.
struct ExperienceData {
    Asset<Prefab> uiPrefab;
    /// The camera to put on the AR camera's stack, for an experience that draws its UI through one.
    Asset<Prefab> uiCam;

    /// As the venue platform knows the experience.
    std::string experienceName;
    std::string experienceId;

    /// For the start panel.
    std::string titleText;
    std::string instructionsText;

protected:
    void DescribeExperience(Fields& fields) {
        fields("uiPrefab", uiPrefab);
        fields("uiCam", uiCam);
        fields("experienceName", experienceName);
        fields("experienceId", experienceId);
        fields("titleText", titleText);
        fields("instructionsText", instructionsText);
    }
};

}  // namespace Templates::Experiences

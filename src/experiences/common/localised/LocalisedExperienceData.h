#pragma once

#include "engine/render/Material.h"
#include "experiences/common/frame/ExperienceData.h"

namespace Templates::Experiences {

/// What the settings assets of the localised experiences share.
struct LocalisedExperienceData : ExperienceData {
    /// One for each location toggle, in their order.
    std::vector<Asset<Prefab>> environmentPrefabs;
    std::string locationName;
    /// Makes a mesh an invisible occluder.
    Asset<Material> occlusionMaterial;
    /// Seconds from the first tracking until the environment is shown.
    float spsSettleTime = 0;

    void Describe(Fields& fields) {
        DescribeExperience(fields);
        fields("environmentPrefabs", environmentPrefabs);
        fields("locationName", locationName);
        fields("occlusionMaterial", occlusionMaterial);
        fields("spsSettleTime", spsSettleTime);
    }
};

}  // namespace Templates::Experiences

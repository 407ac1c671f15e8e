#pragma once

#include "kelo/models/KeloModelConfig.h"

namespace Orvane::Kelo::Core {

/// A nested model, made of other descriptions.
class MultiStageModelConfig final : public KeloModelConfig {
public:
    MultiStageModelConfig() { modelType = KeloModelType::Nested; }

    Task Load(std::string modelFolder) override;
    std::string GetModelPath() const override;
    Json ToJson() const override;
    Json ToPlainJson() const override;

    void Describe(Fields& fields) override;

    /// None is null.
    std::vector<Asset<KeloModelConfig>> models;
};

}  // namespace Orvane::Kelo::Core

#pragma once

#include "kelo/models/KeloModelConfig.h"

namespace Orvane::Kelo::Core {

/// The accelerators that a model can ask for.
enum class KeloDelegateType : std::int32_t {
    TF_GPU,
    TF_NNAPI,
    TF_EDGETPU,
    TF_HEXAGON,
    TF_XNNPACK,
    TF_COREML,
    COREML_GPU,
    COREML_CPU,
    COREML_NPU,
    CUSTOM,
    UNKNOWN,
    NONE,
};

/// A model in one file, or one that is built into the engine.
class SingleModelConfig final : public KeloModelConfig {
public:
    Task Load(std::string modelFolder) override;
    std::string GetModelPath() const override { return modelPath; }
    Json ToJson() const override;

    void Describe(Fields& fields) override;

    /// A file of the model folder. That of a Vulkan, Metal or Function model is passed on as it is.
    std::string modelPath;
    std::vector<KeloDelegateType> delegates;

private:
    std::string _modelFullPath;
};

}  // namespace Orvane::Kelo::Core

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ar/Prelude.h"

namespace Orvane::Kelo::Core {

enum class KeloModelType : std::int32_t { TF, CoreML, Nested, Vulkan, Metal, Function, Invalid };

/// Flags.
enum class KeloPlatforms : std::int32_t { None = 0, IOS = 1, Android = 2, All = -1 };

/// A settings asset that describes a neural-network model to the native engine. It is loaded before it is registered.
class KeloModelConfig : public Describable {
public:
    /// Throws `InvalidOperationError` when none of them is for the running platform.
    static std::vector<Asset<KeloModelConfig>> FilterByPlatform(std::span<const Asset<KeloModelConfig>> configs);

    bool IsValid() const { return modelType != KeloModelType::Invalid && !key.empty(); }

    /// Makes the model's files local. The description must outlive the task.
    virtual Task Load(std::string modelFolder) = 0;
    /// As the designer gave it.
    virtual std::string GetModelPath() const = 0;
    virtual Json ToJson() const = 0;

    /// The text that the engine takes.
    std::string ToJsonString() const { return ToJson().ToString(Json::Layout::Indented); }
    std::string ToString() const { return ToJsonString(); }

    /// The fields as the designer gave them, with enumerations as numbers.
    virtual Json ToPlainJson() const;

    void Describe(Fields& fields) override;

    std::string name;
    KeloModelType modelType = KeloModelType::Invalid;
    KeloPlatforms platforms = KeloPlatforms::None;
    std::string key;
    bool earlyInit = false;
};

}  // namespace Orvane::Kelo::Core

/// One name, or the flags as a number.
template <>
struct Engine::Codec<Orvane::Kelo::Core::KeloPlatforms> {
    static void Read(const JsonCursor& from, Orvane::Kelo::Core::KeloPlatforms& value);
    static Json Write(Orvane::Kelo::Core::KeloPlatforms value, const JsonSettings&) { return static_cast<int>(value); }
};

#include "kelo/models/KeloModelConfig.h"

namespace Orvane::Kelo::Core {
namespace {

KeloPlatforms RunningPlatform() {
    switch (CurrentPlatform().kind) {
        case PlatformKind::IOS: return KeloPlatforms::IOS;
        case PlatformKind::Android: return KeloPlatforms::Android;
        default: return KeloPlatforms::None;
    }
}

}  // namespace

std::vector<Asset<KeloModelConfig>> KeloModelConfig::FilterByPlatform(std::span<const Asset<KeloModelConfig>> configs) {
    std::vector<Asset<KeloModelConfig>> available;
    std::ranges::copy_if(configs, std::back_inserter(available), [](const Asset<KeloModelConfig>& config) {
        return config && (static_cast<int>(config->platforms) & static_cast<int>(RunningPlatform())) != 0;
    });
    if (available.empty()) throw InvalidOperationError("No model configurations available for the current platform.");
    return available;
}

Json KeloModelConfig::ToPlainJson() const {
    Json json = WriteValue(*this);
    json.Set("hideFlags", 0);
    return json;
}

void KeloModelConfig::Describe(Fields& fields) {
    fields("modelType", modelType);
    fields("platforms", platforms);
    fields("key", key);
    fields("earlyInit", earlyInit);
    fields("name", name);
}

}  // namespace Orvane::Kelo::Core

using Orvane::Kelo::Core::KeloPlatforms;

void Engine::Codec<KeloPlatforms>::Read(const JsonCursor& from, KeloPlatforms& value) {
    if (!from.Value().IsString()) {
        int flags = 0;
        ReadValue(from, flags);
        value = static_cast<KeloPlatforms>(flags);
        return;
    }
    const auto named = from.AsString() == "All" ? KeloPlatforms::All : ParseEnum<KeloPlatforms>(from.AsString());
    if (!named) from.FailExpecting("None, IOS, Android or All");
    value = *named;
}

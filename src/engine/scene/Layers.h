#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A set of layers, one bit each. Content writes it as a list of their names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Only(int layer) { return {1u << layer}; }

    bool Has(int layer) const { return bits >> layer & 1; }
    bool operator==(const LayerMask&) const = default;
};

/// The names of the layers by which cameras and physics queries choose objects.
struct Layers {
    static constexpr int Count = 32;

    /// -1 when there is no such layer.
    static int NameToLayer(std::string_view name);
    /// Empty when the layer has no name.
    static std::string LayerToName(int layer);

    /// By index. The runtime reads them from "Config/Layers".
    std::vector<std::string> names{"Default"};
};

}  // namespace Engine

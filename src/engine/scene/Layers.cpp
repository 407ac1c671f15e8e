/*
 * Translates between layer names and indices in the one shared list; the first of equal names
 * wins, and a name found only at index 32 or above gives -1.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/core/Global.h"

namespace Engine {

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Global<Layers>().names;
    const auto layer = std::ranges::find(names, name) - names.begin();
    return layer < std::min<std::ptrdiff_t>(std::ssize(names), Count) ? static_cast<int>(layer) : -1;
}

std::string Layers::LayerToName(int layer) {
    const auto& names = Global<Layers>().names;
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : "";
}

}  // namespace Engine

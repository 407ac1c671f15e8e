/*
 * Turns compiler type names into readable ones, with dots for "::".
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/Text.h"

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    // `__cxa_demangle` allocates with `malloc`, hence `free`; when it returns null the raw name
    // serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Looks back from the first '<', so dots in template arguments don't count:
    // "Engine.Ref<Engine.Camera>" gives "Ref<Engine.Camera>".
    const auto lastDot = name.rfind('.', name.find('<'));
    return lastDot == std::string::npos ? name : name.substr(lastDot + 1);
}

}  // namespace Engine

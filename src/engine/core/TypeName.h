#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A type's name with its namespaces, joined by dots: "Engine.Camera".
std::string FullTypeName(const std::type_info& type);

/// A type's name without its namespaces: "Camera".
std::string TypeName(const std::type_info& type);

}  // namespace Engine

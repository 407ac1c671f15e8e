#pragma once

#include <any>
#include <functional>
#include <span>

#include "ar/Prelude.h"

/// Looking types and their generic methods up by name. A type's module is its namespace, written with dots.
namespace Orvane::AR::Utils {

/// The first registered type of that name in a module whose name contains `assemblyFilter`. A name that was found
/// once is remembered, whatever the filter.
const TypeInfo& GetTypeByName(const std::string& typeName, const std::string& assemblyFilter = "");

/// Which methods a look-up admits: one of each pair must be set.
enum BindingFlags { Instance = 4, Static = 8, Public = 16, NonPublic = 32, AnyMethod = 60 };

/// A generic method closed over one type. `instance` is null for a static one.
using MethodInfo = std::function<std::any(Object* instance, std::span<const std::any> parameters)>;

/// C++ closes a template only when it is compiled, so each closed form that is to be found is added here.
void AddClassGenericMethod(const std::type_info& classType, std::string methodName, const std::type_info& genericType,
                           MethodInfo method, int flags = Public | Instance);

MethodInfo GetClassGenericMethodInfo(const std::type_info& classType, std::string_view methodName,
                                     const std::type_info& genericType, int flags = AnyMethod);

std::any InvokeClassGenericMethod(const std::type_info& classType, std::string_view methodName,
                                  const std::type_info& genericType, std::span<const std::any> parameters = {},
                                  Object* instance = nullptr);

}  // namespace Orvane::AR::Utils

/*
 * Finds registered types by name, and generic methods by class, name and type argument. The
 * registry is scanned once for each filter and the result is kept, so a type registered after a
 * filter's first use is not found through it. Generic methods come from a separate list that
 * `AddClassGenericMethod` fills. A failed look-up throws `NullReferenceError`.
 */
#include "ar/helpers/TypeLookup.h"

namespace Orvane::AR::Utils {
namespace {

struct GenericMethod {
    // The pointer can be kept, since `type_info` objects live until the program ends.
    const std::type_info* classType;
    std::string name;
    const std::type_info* genericType;
    MethodInfo method;
    int flags;
};

struct Lookups {
    std::map<std::string, const TypeInfo*> _assemblyTypesDict;
    /// The types of the modules that match each filter.
    std::map<std::string, std::vector<const TypeInfo*>> _assemblyFilterDict;
    std::vector<GenericMethod> genericMethods;
};

const std::vector<const TypeInfo*>& TypesInModules(const std::string& filter) {
    // The entry is made before the scan, so a filter that matches nothing is remembered too, as an
    // empty list. Later insertions into the map do not move it, which keeps the returned reference
    // valid.
    const auto [entry, isNew] = Global<Lookups>()._assemblyFilterDict.try_emplace(filter);
    if (!isNew) return entry->second;

    for (const TypeInfo& info : Global<TypeRegistry>().All()) {
        const std::string fullName = FullTypeName(*info.type);
        if (Contains(fullName.substr(0, fullName.rfind('.')), filter)) entry->second.push_back(&info);
    }
    return entry->second;
}

}  // namespace

const TypeInfo& GetTypeByName(const std::string& typeName, const std::string& assemblyFilter) {
    auto& known = Global<Lookups>()._assemblyTypesDict;
    if (const auto found = known.find(typeName); found != known.end()) return *found->second;

    for (const TypeInfo* info : TypesInModules(assemblyFilter)) {
        // Only a hit is stored, so a name that was not found is searched for again at the next
        // call.
        if (TypeName(*info->type) == typeName) return *(known[typeName] = info);
    }
    throw NullReferenceError(
        fmt::format("Unable to find type '{}' in assemblies filtered by '{}'", typeName, assemblyFilter));
}

void AddClassGenericMethod(const std::type_info& classType, std::string methodName, const std::type_info& genericType,
                           MethodInfo method, int flags) {
    Global<Lookups>().genericMethods.push_back(
        {&classType, std::move(methodName), &genericType, std::move(method), flags});
}

MethodInfo GetClassGenericMethodInfo(const std::type_info& classType, std::string_view methodName,
                                     const std::type_info& genericType, int flags) {
    bool isKnown = false;
    for (const GenericMethod& candidate : Global<Lookups>().genericMethods) {
        // Each flag of the candidate must be among those asked for. `Public | Instance` is 20:
        // asking with 60 leaves no bit over, but asking with `Public | Static`, 24, leaves 4 and
        // passes it by.
        if (*candidate.classType != classType || candidate.name != methodName || (candidate.flags & ~flags)) continue;
        if (*candidate.genericType == genericType) return candidate.method;
        // The method exists, but not for this type, which selects the first of the two messages
        // below.
        isKnown = true;
    }
    if (isKnown) throw NullReferenceError("Unable to make generic method info");
    throw NullReferenceError(fmt::format("Unable to get `{}` method", methodName));
}

std::any InvokeClassGenericMethod(const std::type_info& classType, std::string_view methodName,
                                  const std::type_info& genericType, std::span<const std::any> parameters,
                                  Object* instance) {
    // Held by value, so a method that adds further methods, and so may reallocate the list, does
    // not move the function that is running.
    const MethodInfo method = GetClassGenericMethodInfo(classType, methodName, genericType);
    if (!method) throw NullReferenceError("Unable to get generic method info");
    return method(instance, parameters);
}

}  // namespace Orvane::AR::Utils

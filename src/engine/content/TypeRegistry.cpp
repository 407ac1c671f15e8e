/*
 * Keeps the registered types in a deque and finds them by name through an index that points into
 * it.
 */
#include "engine/content/TypeRegistry.h"

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

namespace Engine {

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

void TypeRegistry::Insert(TypeInfo info) {
    if (info.name.empty()) info.name = TypeName(*info.type);
    if (Find(info.name)) throw KeyError("Two types are registered as " + info.name);
    // Growing a deque at its end moves no element, so the index's keys and pointers stay valid.
    const TypeInfo& added = _types.emplace_back(std::move(info));
    _byName.emplace(added.name, &added);
}

}  // namespace Engine

#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Describable.h"

namespace Engine {

struct TypeInfo {
    /// What content calls it.
    std::string name;
    const std::type_info* type;
    std::unique_ptr<Describable> (*create)();
};

/// The types that content can name: components, and assets that are held by their base class.
/// Reached as `Global<TypeRegistry>()`.
class TypeRegistry {
public:
    /// Each under its own name, without its namespaces.
    template <class... Types>
    void Add() {
        (AddAs<Types>({}), ...);
    }

    /// For a type whose own name another has taken.
    template <class T>
    void AddAs(std::string name) {
        Insert({std::move(name), &typeid(T), []() -> std::unique_ptr<Describable> { return std::make_unique<T>(); }});
    }

    const TypeInfo* Find(std::string_view name) const;

    /// In the order they were added.
    const std::deque<TypeInfo>& All() const { return _types; }

private:
    void Insert(TypeInfo info);

    std::deque<TypeInfo> _types;
    std::unordered_map<std::string_view, const TypeInfo*> _byName;
};

}  // namespace Engine

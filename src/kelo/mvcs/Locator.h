#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "ar/Prelude.h"
#include "engine/core/TypeName.h"

namespace Orvane::Kelo::Core::MVCS {

/// Finds objects that others own, by their exact class and a key. One that is destroyed counts as removed.
/// Misuse is an error; so is asking for an abstract class, under which nothing can be found.
template <class TBase>
class Locator : public Object {
public:
    void AddItem(Ref<TBase> item, const std::string& key) {
        if (!item) throw NullReferenceError("item is null!");
        TBase& added = *item;
        AddItemAs(typeid(added), added, key);
    }

    /// For an item that is still being constructed, and so cannot yet tell its class.
    void AddItemAs(const std::type_info& type, TBase& item, const std::string& key) {
        Ref<TBase>& slot = _items[{type, key}];
        if (slot) throw KeyError(fmt::format("Item of type {} with key '{}' already exists.", TypeName(type), key));
        slot = item;
        OnItemAdded(item);
    }

    /// Empty when there is none.
    template <std::derived_from<TBase> TItem>
    Ref<TItem> GetItem(const std::string& key) const {
        if (std::is_abstract_v<TItem>) {
            throw ArgumentError(
                fmt::format("Cannot get item of type {}. Interfaces are not allowed for this particular method.",
                            TypeName(typeid(TItem))));
        }
        const auto found = _items.find({typeid(TItem), key});
        return found == _items.end() ? nullptr : dynamic_cast<TItem*>(found->second.Get());
    }

    template <class TItem>
    bool HasItem(const std::string& key) const {
        return static_cast<bool>(GetItem<TItem>(key));
    }

    template <class TItem>
    void RemoveItem(const std::string& key) {
        if (!HasItem<TItem>(key)) {
            throw KeyError(fmt::format("Item of type {} with key '{}' does not exist.", TypeName(typeid(TItem)), key));
        }
        _items.erase({typeid(TItem), key});
    }

    /// Removes that very item, if it is there.
    void Forget(const TBase& item) {
        std::erase_if(_items, [&](const auto& entry) { return entry.second.Get() == &item; });
    }

    void Reset() { _items.clear(); }

    Event<TBase&> OnItemAdded;

private:
    std::map<std::pair<std::type_index, std::string>, Ref<TBase>> _items;
};

/// The line of `type`'s first base classes, from the root to the type itself; empty for null.
std::vector<const std::type_info*> GetTypeHierarchy(const std::type_info* type);

/// The last of that line, which is the type itself.
inline const std::type_info& GetLowestType(const std::type_info& type) {
    return type;
}

}  // namespace Orvane::Kelo::Core::MVCS

#pragma once

#include <unordered_map>

#include "engine/core/Object.h"

namespace Engine {

/// The graphics side of assets, made on first use and kept while the asset lives. Assets know nothing of it, so they
/// may be made and dropped without a context. An `Entry` has `Release()`, which frees what it holds.
template <class Entry>
class GpuCache {
public:
    Entry& operator[](const Object& asset) {
        Slot& slot = _slots[&asset];
        if (slot.owner != asset.GetLifetime()) {
            // The address was another asset's.
            slot.entry.Release();
            slot = {asset.GetLifetime()};
        }
        return slot.entry;
    }

    void ReleaseOrphans() {
        for (auto slot = _slots.begin(); slot != _slots.end();) {
            if (slot->second.owner.IsAlive()) {
                ++slot;
            } else {
                slot->second.entry.Release();
                slot = _slots.erase(slot);
            }
        }
    }

private:
    struct Slot {
        Lifetime owner;
        Entry entry{};
    };

    std::unordered_map<const Object*, Slot> _slots;
};

}  // namespace Engine

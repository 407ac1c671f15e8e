#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Prefetch.h"

namespace Engine {

/// Where a member stands in a `Roster`. The member keeps it, so that leaving costs no search.
class RosterPlace {
    template <class>
    friend class Roster;

    static constexpr std::size_t None = -1;
    std::size_t _index = None;
};

/// The components that one system works on (the enabled colliders, say), in the order they joined.
/// They may join and leave during a walk; those who join are met by the next one.
///
/// A walk asks for each member ahead of its visit. A member that reads more than its own start names the rest
/// in `PrefetchParts`, which the walk calls once the member itself should have arrived.
template <class T>
class Roster {
public:
    void Join(T& member, RosterPlace& place) {
        if (place._index != RosterPlace::None) return;
        // A roster that is seldom walked would otherwise grow for good.
        if (_gaps > _entries.size() / 2) CloseGaps();
        place._index = _entries.size();
        _entries.push_back({&member, &place});
    }

    void Leave(RosterPlace& place) {
        if (place._index == RosterPlace::None) return;
        _entries[place._index] = {};
        place._index = RosterPlace::None;
        ++_gaps;
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        CloseGaps();
        const Walk walk(_walks);
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (i + PrefetchAhead < count) Prefetch(_entries[i + PrefetchAhead].member);
            if constexpr (requires(const T& member) { member.PrefetchParts(); }) {
                if (i + PartsAhead < count && _entries[i + PartsAhead].member)
                    _entries[i + PartsAhead].member->PrefetchParts();
            }
            if (T* const member = _entries[i].member) visit(*member);
        }
    }

    std::size_t Size() const { return _entries.size() - _gaps; }

private:
    static constexpr std::size_t PartsAhead = PrefetchAhead / 2;

    struct Entry {
        T* member = nullptr;
        RosterPlace* place = nullptr;
    };

    struct Walk {
        explicit Walk(int& counter) : walks(++counter) {}
        ~Walk() { --walks; }
        int& walks;
    };

    void CloseGaps() {
        if (_gaps == 0 || _walks > 0) return;
        std::erase_if(_entries, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < _entries.size(); ++i) _entries[i].place->_index = i;
        _gaps = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _gaps = 0;
    int _walks = 0;
};

}  // namespace Engine

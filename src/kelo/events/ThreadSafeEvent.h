#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "kelo/events/Delegate.h"

namespace Orvane::Kelo::Core {

/// A list of listeners that any thread may change or raise. They run on the thread that raises it, one raise at a
/// time, so when `Remove` returns its listener is running on no other thread. Raising allocates nothing.
template <class... Args>
class ThreadSafeEvent {
public:
    using Listener = Delegate<Args...>;

    void Add(Listener listener) {
        Edit([&](Listeners& listeners) { listeners.push_back(std::move(listener)); });
    }

    /// Undoes the last `Add` of an equal listener, if there was one.
    void Remove(const Listener& listener) {
        Edit([&](Listeners& listeners) {
            const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
            if (last != listeners.rend()) listeners.erase(std::next(last).base());
        });
    }

    bool HasListeners() const {
        const std::scoped_lock lock(_mutex);
        return !_listeners->empty();
    }

    void operator()(Args... args) const {
        const std::scoped_lock lock(_mutex);
        const std::shared_ptr<const Listeners> listeners = _listeners;
        for (const Listener& listener : *listeners) listener(args...);
    }

private:
    using Listeners = std::vector<Listener>;

    /// Changes a copy, since a listener may be calling from inside a raise.
    template <class Change>
    void Edit(Change change) {
        const std::scoped_lock lock(_mutex);
        auto changed = std::make_shared<Listeners>(*_listeners);
        change(*changed);
        _listeners = std::move(changed);
    }

    mutable std::recursive_mutex _mutex;
    std::shared_ptr<const Listeners> _listeners = std::make_shared<Listeners>();
};

}  // namespace Orvane::Kelo::Core

#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// A list of listeners on the main thread, each of which belongs to an `Object` and is dropped when that is gone.
///
/// Raising it calls the listeners that it had at that moment, in the order they were added, and allocates nothing.
/// They may add and remove listeners, raise it again or destroy it. An error in one leaves through the raise.
template <class... Args>
class Event {
public:
    /// `callback` is a method of `owner`, or any callable. It takes the event's arguments, or none.
    template <class Owner, class Callback>
    void Add(Owner* owner, Callback callback) {
        Listener listener{owner->GetLifetime()};
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            listener.method = KeyOf(callback);
            listener.call = Bind(owner, callback);
        } else if constexpr (std::invocable<Callback&, Args...>) {
            listener.call = std::move(callback);
        } else {
            listener.call = [call = std::move(callback)](const Args&...) { call(); };
        }
        Editable().push_back(std::move(listener));
    }

    /// Undoes the last `Add` of this owner and method, if there was one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Listeners& listeners = Editable();
        const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& listener) {
            return listener.owner == owner->GetLifetime() && listener.method == KeyOf(method);
        });
        if (last != listeners.rend()) listeners.erase(std::next(last).base());
    }

    void RemoveAll(const Object* owner) {
        std::erase_if(Editable(), [owner](const Listener& listener) { return listener.owner == owner->GetLifetime(); });
    }

    void Clear() { _listeners.reset(); }

    void operator()(Args... args) {
        if (!_listeners) return;
        if (_listeners.use_count() == 1) DropOrphans();
        const std::shared_ptr<const Listeners> listeners = _listeners;
        for (const Listener& listener : *listeners) {
            if (listener.owner.IsAlive()) listener.call(args...);
        }
    }

private:
    using MethodKey = std::array<std::byte, sizeof(void (Object::*)())>;

    struct Listener {
        Lifetime owner;
        MethodKey method{};
        std::function<void(Args...)> call;
    };
    using Listeners = std::vector<Listener>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "Only a method can be removed; use RemoveAll");
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    /// A raise under way shares the list, so it is copied before it changes.
    Listeners& Editable() {
        if (_listeners.use_count() != 1)
            _listeners = std::make_shared<Listeners>(_listeners ? *_listeners : Listeners());
        DropOrphans();
        return *_listeners;
    }

    void DropOrphans() {
        std::erase_if(*_listeners, [](const Listener& listener) { return !listener.owner.IsAlive(); });
    }

    std::shared_ptr<Listeners> _listeners;
};

}  // namespace Engine

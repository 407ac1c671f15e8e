#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace Engine {

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType, bool wasDestroyed);

/// A reference to an `Object` that someone else owns. It is empty, alive or destroyed, and tests true only while
/// alive. Using one that is not alive throws `NullReferenceError`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _lifetime(object ? object->GetLifetime() : Lifetime()) {}
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
    Ref(const Ref<Derived>& other) requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        : _object(other._object), _lifetime(other._lifetime) {}

    explicit operator bool() const { return _lifetime.IsAlive(); }

    /// True when empty, and false when destroyed.
    bool IsNull() const { return _object == nullptr; }

    /// The object while it is alive, otherwise null. Good until the end of the frame, never across a wait.
    T* Get() const { return *this ? _object : nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) ThrowNullReference(typeid(T*), !IsNull());
        return _object;
    }

    bool operator==(const Ref& other) const { return _lifetime == other._lifetime; }

private:
    template <class>
    friend class Ref;

    T* _object = nullptr;
    Lifetime _lifetime;
};

namespace Detail {

template <class Callable, class... Args>
void CallWithOrWithout(Callable& callable, Args&&... args) {
    if constexpr (std::invocable<Callable&, Args...>) {
        callable(std::forward<Args>(args)...);
    } else {
        callable();
    }
}

}  // namespace Detail

/// `owner`'s method as a callback that does nothing once the owner is gone. A method without parameters ignores
/// the callback's arguments.
template <class Owner, class Method>
auto Bind(Owner* owner, Method method) {
    return [target = Ref<Owner>(owner), call = std::bind_front(method, owner)](auto&&... args) {
        if (target) Detail::CallWithOrWithout(call, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace Engine

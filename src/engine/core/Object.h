#pragma once

#include <cstdint>

namespace Engine {

/// Tells whether an `Object` still lives, for as long as anyone cares to ask. Copying it is free.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return *_counter == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    static constexpr std::uint64_t Never = 1;

    // The counter moves on when the object ends. Counters are reused but never freed.
    const std::uint64_t* _counter = &Never;
    std::uint64_t _generation = 0;
};

/// Anything that a `Ref` can point to or that listens to an `Event`. Made and destroyed on the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return _lifetime.IsAlive(); }
    const Lifetime& GetLifetime() const { return _lifetime; }

protected:
    /// Ends the object for all who refer to it, ahead of its memory.
    void Expire();

private:
    std::uint64_t* _counter;
    Lifetime _lifetime;
};

}  // namespace Engine

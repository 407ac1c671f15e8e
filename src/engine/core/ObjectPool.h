#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Errors.h"

namespace Engine {

/// Keeps items that are dear to make for their next use. `T` is a handle, such as a `Ref`.
template <class T>
class ObjectPool {
public:
    /// Only `create` is required.
    struct Setup {
        std::function<T()> create;
        std::function<void(T)> onGet;
        std::function<void(T)> onRelease;
        std::function<void(T)> onDestroy;
        /// Releasing an item that the pool already holds is an error.
        bool collectionCheck = true;
        std::size_t defaultCapacity = 10;
        /// How many idle items are kept. Any number may be in use.
        std::size_t maxSize = 10'000;
    };

    explicit ObjectPool(Setup setup) : _setup(std::move(setup)) { _idle.reserve(_setup.defaultCapacity); }

    /// The item that was released last, or a new one.
    T Get() {
        T item = _idle.empty() ? _setup.create() : TakeIdle();
        if (_setup.onGet) _setup.onGet(item);
        return item;
    }

    void Release(T item) {
        if (_setup.collectionCheck && std::ranges::find(_idle, item) != _idle.end()) {
            throw InvalidOperationError("This item has already been released to its pool");
        }
        if (_setup.onRelease) _setup.onRelease(item);
        if (_idle.size() < _setup.maxSize) {
            _idle.push_back(std::move(item));
        } else {
            Destroy(item);
        }
    }

    /// Destroys the idle items, which the pool's own end does not.
    void Clear() {
        while (!_idle.empty()) Destroy(TakeIdle());
    }

private:
    T TakeIdle() {
        T item = std::move(_idle.back());
        _idle.pop_back();
        return item;
    }

    void Destroy(const T& item) {
        if (_setup.onDestroy) _setup.onDestroy(item);
    }

    Setup _setup;
    std::vector<T> _idle;
};

}  // namespace Engine

#pragma once

#include <memory>
#include <vector>

namespace Engine {

/// Owns everything that `Global` makes while it lives, and destroys it youngest first. There is one at a time:
/// the `Runtime`'s.
class GlobalScope {
public:
    GlobalScope();
    ~GlobalScope();
    GlobalScope(const GlobalScope&) = delete;
    GlobalScope& operator=(const GlobalScope&) = delete;

private:
    template <class T>
    friend T& Global();

    template <class T>
    static inline T* instance = nullptr;

    template <class T>
    [[gnu::noinline]] static void Make() {
        GlobalScope& scope = Current();
        instance<T> = std::make_unique<T>().release();
        scope._destroyers.push_back([] {
            // It stays reachable while its destructor runs.
            std::default_delete<T>()(instance<T>);
            instance<T> = nullptr;
        });
    }

    static GlobalScope& Current();

    std::vector<void (*)()> _destroyers;
};

/// The one `T` of the running `Runtime`, made on first use, which must be on the main thread. This is where
/// process-wide state lives, so a new runtime is a fresh process.
template <class T>
T& Global() {
    if (!GlobalScope::instance<T>) [[unlikely]] {
        GlobalScope::Make<T>();
    }
    return *GlobalScope::instance<T>;
}

}  // namespace Engine

#pragma once

#include <any>
#include <functional>
#include <utility>

namespace Orvane::Kelo::Core {

/// A callback that can be told from others: two are equal when they call the same function on the same target.
/// The target must outlive it.
template <class... Args>
class Delegate {
public:
    Delegate(void (*function)(Args...)) : _call(function), _identity(function), _same(&Same<decltype(function)>) {}

    template <class Target, class Method>
    Delegate(Target* target, Method method)
        : _call(std::bind_front(method, target)),
          _identity(std::pair(target, method)),
          _same(&Same<std::pair<Target*, Method>>) {}

    void operator()(Args... args) const { _call(args...); }
    bool operator==(const Delegate& other) const { return _same(_identity, other._identity); }

private:
    template <class Identity>
    static bool Same(const std::any& own, const std::any& other) {
        return own.type() == other.type() && std::any_cast<Identity>(own) == std::any_cast<Identity>(other);
    }

    std::function<void(Args...)> _call;
    std::any _identity;
    bool (*_same)(const std::any&, const std::any&);
};

}  // namespace Orvane::Kelo::Core

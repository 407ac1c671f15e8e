#pragma once

#include <functional>

#include "ar/Prelude.h"

namespace Orvane::AR {

/// Methods that its owner calls once a frame. Registering and unregistering take effect at the next `Update`.
class UpdateHandler {
public:
    /// A method without parameters together with its object: `{this, &Radar::Sweep}`.
    class Callback {
    public:
        template <class Target>
        Callback(Target* target, void (Target::*method)())
            : _target(target->GetLifetime()),
              _method(reinterpret_cast<const char*>(&method), sizeof method),
              _targetType(&typeid(*target)),
              _methodType(&typeid(method)),
              _call(Bind(target, method)) {}

        bool operator==(const Callback& other) const { return _target == other._target && _method == other._method; }

    private:
        friend class UpdateHandler;

        Lifetime _target;
        /// The bytes of the method pointer.
        std::string _method;
        const std::type_info* _targetType;
        const std::type_info* _methodType;
        std::function<void()> _call;
    };

    /// Throws `ArgumentError` for a callback that is registered already.
    void RegisterWithUpdateCallback(Callback callback);
    void UnregisterFromUpdateCallback(Callback callback);

    void Update();

    /// Forgets the active callbacks, but not the changes that are waiting.
    void ClearUpdates() { _updateList.clear(); }

private:
    void AddUpdates();
    void RemoveUpdates();
    void RunUpdateList();

    std::vector<Callback> _updateList;
    std::vector<Callback> _updateRemovalList;
    std::vector<Callback> _updateAddList;
};

}  // namespace Orvane::AR

#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "ar/Prelude.h"
#include "engine/core/TypeName.h"

namespace Orvane::Kelo::Core::MVCS {

/// Shares one service for each type. The type is the one it was added as, which may be an interface.
class ServiceLocator {
public:
    template <class T>
    void AddService(std::shared_ptr<T> service) {
        if (!_services.try_emplace(typeid(T), std::move(service)).second) {
            throw ArgumentError(fmt::format("Service of type {} already registered.", FullTypeName(typeid(T))));
        }
    }

    template <class T>
    std::shared_ptr<T> GetService() const {
        const auto found = _services.find(typeid(T));
        if (found == _services.end()) {
            throw InvalidOperationError(fmt::format("No service of type {} registered.", FullTypeName(typeid(T))));
        }
        return std::static_pointer_cast<T>(found->second);
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> _services;
};

}  // namespace Orvane::Kelo::Core::MVCS

/*
 * Keeps one registry of contexts for the process: a `Context` enters it while being constructed
 * and leaves it in `Dispose`, which its destructor also runs.
 */
#include "kelo/mvcs/Context.h"

namespace Orvane::Kelo::Core::MVCS {

ContextLocator& ContextLocator::Instance() {
    auto& instance = Global<std::unique_ptr<ContextLocator>>();
    if (!instance) instance = std::make_unique<ContextLocator>();
    return *instance;
}

void ContextLocator::Destroy() {
    Global<std::unique_ptr<ContextLocator>>().reset();
}

void BaseContext::Dispose() {
    throw NotImplementedError("BaseContext.Dispose is not implemented");
}

Context::Context(const std::string& contextKey, const std::type_info& ownClass) : _locator(ContextLocator::Instance()) {
    if (Trim(contextKey).empty()) throw ArgumentError("Context key cannot be null or empty.");
    if (_locator->HasItem<Context>(contextKey)) {
        throw KeyError(
            fmt::format("Context with key '{}' already exists. Must pass in unique contextKey.", contextKey));
    }
    _locator->AddItemAs(ownClass, *this, contextKey);
}

void Context::Dispose() {
    // The reference is empty once the locator has been destroyed. Forgetting an absent item
    // changes nothing, so a second `Dispose` has no effect.
    if (_locator) _locator->Forget(*this);
}

}  // namespace Orvane::Kelo::Core::MVCS

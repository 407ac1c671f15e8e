#pragma once

#include "kelo/commands/CommandInvoker.h"
#include "kelo/mvcs/IContext.h"
#include "kelo/mvcs/ServiceLocator.h"

namespace Orvane::Kelo::Core::MVCS {

/// The process's contexts, by class and key.
class ContextLocator final : public Locator<IContext> {
public:
    static ContextLocator& Instance();
    /// Forgets every context: the next `Instance` is a new, empty one.
    static void Destroy();
    static void ObserveOnPlayModeStateChanged() {}
};

class BaseContext : public IContext {
public:
    ModelLocator& GetModelLocator() override { return _modelLocator; }
    CommandPattern::CommandInvoker& GetCommandInvoker() override { return _commandInvoker; }
    /// Throws `NotImplementedError`.
    void Dispose() override;

    MVCS::ServiceLocator ServiceLocator;

private:
    ModelLocator _modelLocator;
    CommandPattern::CommandInvoker _commandInvoker{*this};
};

/// A context that the `ContextLocator` knows by its key until it is disposed or destroyed.
class Context : public BaseContext {
public:
    /// A key that is blank or taken is an error.
    explicit Context(const std::string& contextKey) : Context(contextKey, typeid(Context)) {}
    ~Context() override { Context::Dispose(); }

    void Dispose() override;

protected:
    /// A derived class names itself, to be found under its own class.
    Context(const std::string& contextKey, const std::type_info& ownClass);

private:
    Ref<ContextLocator> _locator;
};

}  // namespace Orvane::Kelo::Core::MVCS

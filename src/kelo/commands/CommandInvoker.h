#pragma once

#include "kelo/commands/CommandListeners.h"

namespace Orvane::Kelo::Core::CommandPattern {

template <class TCommand>
using InvokeCommandDelegate = Delegate<TCommand&>;
template <class TExecutableCommand>
using UndoCommandDelegate = Delegate<TExecutableCommand&>;

/// Tells a command to the listeners of its exact class. A listener that is added twice is there once.
class ICommandInvoker {
public:
    virtual ~ICommandInvoker() = default;

    template <class TCommand>
    void AddCommandListener(const InvokeCommandDelegate<TCommand>& commandListener) {
        InvokeListeners().Add(commandListener);
    }

    template <class TCommand>
    void RemoveCommandListener(const InvokeCommandDelegate<TCommand>& commandListener) {
        InvokeListeners().Remove(commandListener);
    }

    virtual void InvokeCommand(ICommand& command) = 0;

private:
    virtual CommandListeners& InvokeListeners() = 0;
};

/// Also executes and undoes commands in its context, and then tells their listeners, whatever the result.
/// An error of a command or a listener goes to the caller.
class CommandInvoker : public ICommandInvoker {
public:
    explicit CommandInvoker(MVCS::IContext& context) : _context(context) {}

    using ICommandInvoker::AddCommandListener;

    /// An undo listener cannot be removed, so its target outlives the invoker.
    template <std::derived_from<IExecutableCommand> TExecutableCommand>
    void AddCommandListener(const InvokeCommandDelegate<TExecutableCommand>& invokeListener,
                            const UndoCommandDelegate<TExecutableCommand>& undoListener) {
        _invokeListeners.Add(invokeListener);
        _undoListeners.Add(undoListener);
    }

    void InvokeCommand(ICommand& command) override { _invokeListeners.Tell(command); }
    bool ExecuteCommand(IExecutableCommand& executableCommand);
    /// False at once for a command that cannot be undone.
    bool UndoCommand(IExecutableCommand& executableCommand);

private:
    CommandListeners& InvokeListeners() override { return _invokeListeners; }

    MVCS::IContext& _context;
    CommandListeners _invokeListeners;
    CommandListeners _undoListeners;
};

}  // namespace Orvane::Kelo::Core::CommandPattern

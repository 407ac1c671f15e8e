#include "kelo/commands/CommandInvoker.h"

namespace Orvane::Kelo::Core::CommandPattern {

bool CommandInvoker::ExecuteCommand(IExecutableCommand& executableCommand) {
    const bool result = executableCommand.Execute(_context);
    InvokeCommand(executableCommand);
    return result;
}

bool CommandInvoker::UndoCommand(IExecutableCommand& executableCommand) {
    if (!executableCommand.CanUndo()) return false;
    const bool result = executableCommand.Undo(_context);
    _undoListeners.Tell(executableCommand);
    return result;
}

}  // namespace Orvane::Kelo::Core::CommandPattern

#pragma once

#include <memory>
#include <vector>

namespace Orvane::Kelo::Core::MVCS {
class IContext;
}

namespace Orvane::Kelo::Core::CommandPattern {

class ICommand {
public:
    virtual ~ICommand() = default;
};

/// `Execute` and `Undo` tell whether they succeeded.
class IExecutableCommand : public ICommand {
public:
    virtual bool CanUndo() const = 0;
    virtual bool Execute(MVCS::IContext& context) = 0;
    virtual bool Undo(MVCS::IContext& context) = 0;
};

/// Runs its commands as one, first to last, and undoes them in that same order. It goes on after one that fails, and
/// succeeds when there are some and all do.
class BaseCompoundExecutableCommand : public IExecutableCommand {
public:
    bool CanUndo() const override { return true; }
    bool Execute(MVCS::IContext& context) override { return RunAll(&IExecutableCommand::Execute, context); }
    bool Undo(MVCS::IContext& context) override { return RunAll(&IExecutableCommand::Undo, context); }

    std::vector<std::unique_ptr<IExecutableCommand>>& Commands() { return _commands; }

private:
    bool RunAll(bool (IExecutableCommand::*step)(MVCS::IContext&), MVCS::IContext& context) {
        bool succeeded = !_commands.empty();
        for (const auto& command : _commands) succeeded &= (*command.*step)(context);
        return succeeded;
    }

    std::vector<std::unique_ptr<IExecutableCommand>> _commands;
};

}  // namespace Orvane::Kelo::Core::CommandPattern

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Waits.h"

namespace Engine {

/// A started task together with all that it awaits. It is alive until it has ended or was stopped.
class RunningTask final : public Object {
public:
    RunningTask(Task task, const Object& owner);

    /// Ends the task and runs its destructors. One that stops itself runs on to its next wait.
    void Stop();

    /// Called by a wait: `waiter` goes on when `wait` is over.
    void Park(std::coroutine_handle<> waiter, Wait& wait);

private:
    friend class Scheduler;

    bool IsDue(TaskPhase phase) const;
    void Advance();

    std::optional<Task> _task;
    Lifetime _owner;
    const std::type_info& _ownerType;
    std::coroutine_handle<> _waiter;
    Wait* _wait = nullptr;
    std::uint64_t _dueFrame = 0;
    bool _executing = false;
};

/// Tests true while its task runs.
using TaskHandle = Ref<RunningTask>;

/// Stops the task, if it still runs.
void StopTask(TaskHandle task);

/// Owns the started tasks and resumes them, oldest first.
class Scheduler {
public:
    TaskHandle Start(Task task, const Object& owner);
    void StopAllOf(const Object& owner);

    void Resume(TaskPhase phase);

private:
    friend class RunningTask;

    std::vector<std::unique_ptr<RunningTask>> _tasks;
    std::optional<std::uint64_t> _lastEndedFrame;
};

}  // namespace Engine

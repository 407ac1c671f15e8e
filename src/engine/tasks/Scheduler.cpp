/*
 * Runs coroutines as tasks, from Start up to their first wait and after that from Resume. A wait
 * parks the coroutine that awaits it in its RunningTask, which resumes it once the wait is over.
 * Ended tasks stay listed until Resume sweeps them out, so indices hold during a walk.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

namespace Engine {

RunningTask::RunningTask(Task task, const Object& owner)
    : _task(std::move(task)), _owner(owner.GetLifetime()), _ownerType(typeid(owner)), _waiter(_task->_coroutine) {
    _task->_coroutine.promise().running = this;
}

void RunningTask::Stop() {
    Expire();
    // A coroutine must not be destroyed while it executes, so Advance calls Stop again once
    // control has come back.
    if (_executing || !_task) return;
    // Taken out first: the destructors that now run may ask for this task to stop again.
    const Task ended = std::move(*_task);
    _task.reset();
}

void RunningTask::Park(std::coroutine_handle<> waiter, Wait& wait) {
    // Awaited in frame 7, the end of the frame is due in 7, or in 8 when Resume has already begun
    // that end. Other waits are due in 8.
    const bool endIsAhead = Global<Scheduler>()._lastEndedFrame != Time::Frame();
    _waiter = waiter;
    _wait = &wait;
    _dueFrame = Time::Frame() + (wait.Phase() == TaskPhase::EndOfFrame && endIsAhead ? 0 : 1);
}

bool RunningTask::IsDue(TaskPhase phase) const {
    return IsAlive() && _dueFrame <= Time::Frame() && _wait->Phase() == phase;
}

void RunningTask::Advance() {
    _executing = true;
    try {
        // IsAlive is asked second because the condition behind IsOver may itself stop this task.
        if (!_wait || (_wait->IsOver() && IsAlive())) _waiter.resume();
        if (_task->await_ready()) {
            Expire();
            _task->await_resume();
        }
    } catch (...) {
        Expire();
        LogCaughtError("a task of " + TypeName(_ownerType));
    }
    _executing = false;
    if (!IsAlive()) Stop();
}

void StopTask(TaskHandle task) {
    if (task) task->Stop();
}

TaskHandle Scheduler::Start(Task task, const Object& owner) {
    RunningTask& started = *_tasks.emplace_back(std::make_unique<RunningTask>(std::move(task), owner));
    started.Advance();
    return started;
}

// The walks below go by index, since the tasks that they run or stop may start others.

void Scheduler::StopAllOf(const Object& owner) {
    // The count is taken beforehand, so tasks that start during the walk are left running.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        if (_tasks[i]->_owner == owner.GetLifetime()) _tasks[i]->Stop();
    }
}

void Scheduler::Resume(TaskPhase phase) {
    if (phase == TaskPhase::EndOfFrame) _lastEndedFrame = Time::Frame();
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (_tasks[i]->IsDue(phase)) _tasks[i]->Advance();
    }
    std::erase_if(_tasks, [](const auto& task) { return !task->IsAlive(); });
}

}  // namespace Engine

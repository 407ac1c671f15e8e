#pragma once

#include <utility>

#include "engine/tasks/Task.h"

namespace Engine {

/// The two moments of a frame at which tasks go on.
enum class TaskPhase { AfterUpdate, EndOfFrame };

/// The base of what a task can wait for. `IsOver` is asked once a frame, from the next frame on.
class [[nodiscard]] Wait {
public:
    virtual bool IsOver() { return true; }
    virtual TaskPhase Phase() const { return TaskPhase::AfterUpdate; }

    bool await_ready() const { return false; }
    void await_suspend(Task::Coroutine waiter);
    void await_resume() const {}

protected:
    ~Wait() = default;
};

class [[nodiscard]] NextFrame final : public Wait {};

/// Waits until this frame is drawn. Awaited at the end of a frame, it waits for the end of the next.
class [[nodiscard]] EndOfFrame final : public Wait {
public:
    TaskPhase Phase() const override { return TaskPhase::EndOfFrame; }
};

/// Waits that much game time, and at least a frame.
class [[nodiscard]] Seconds final : public Wait {
public:
    explicit Seconds(float duration);

    bool IsOver() override;

private:
    double _end;
};

/// Waits until `condition()` holds. One that holds already costs no frame.
template <class Condition>
class [[nodiscard]] Until final : public Wait {
public:
    explicit Until(Condition condition) : _condition(std::move(condition)) {}

    bool IsOver() override { return static_cast<bool>(_condition()); }
    bool await_ready() { return IsOver(); }

private:
    Condition _condition;
};

}  // namespace Engine

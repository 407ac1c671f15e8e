#include "engine/tasks/Waits.h"

#include "engine/core/Time.h"
#include "engine/tasks/Scheduler.h"

namespace Engine {
namespace {

/// Keeps a wait of a whole number of frames from taking one more because of rounding.
constexpr double Tolerance = 1e-6;

}  // namespace

void Wait::await_suspend(Task::Coroutine waiter) {
    waiter.promise().running->Park(waiter, *this);
}

Seconds::Seconds(float duration) : _end(Global<GameClock>().now + duration - Tolerance) {}

bool Seconds::IsOver() {
    // Written so that a duration that is not a number is over at once.
    return !(Global<GameClock>().now < _end);
}

}  // namespace Engine

#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

class RunningTask;

/// Work that takes time, written as a coroutine on the main thread. It does nothing until a component starts it
/// (`StartTask`) or another task awaits it; either runs it at once up to its first wait. An error ends it and all
/// who await it.
///
/// It outlives the call that made it, so its parameters are passed by value; the one exception is a result
/// object of the task that awaits it. For the same reason a lambda that is a coroutine captures nothing.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningTask* running = nullptr;
        std::coroutine_handle<> waiter = std::noop_coroutine();
        std::exception_ptr error;

        struct ResumeWaiter : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine ended) noexcept { return ended.promise().waiter; }
        };

        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeWaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Task() {
        if (_coroutine) _coroutine.destroy();
    }

    bool await_ready() const { return _coroutine.done(); }
    Coroutine await_suspend(Coroutine waiter) const {
        _coroutine.promise().running = waiter.promise().running;
        _coroutine.promise().waiter = waiter;
        return _coroutine;
    }
    void await_resume() const {
        if (_coroutine.promise().error) std::rethrow_exception(_coroutine.promise().error);
    }

private:
    friend class RunningTask;

    explicit Task(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

}  // namespace Engine

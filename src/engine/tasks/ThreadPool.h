#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/tasks/Waits.h"

namespace Engine {

/// Work that was handed to a pool thread. Awaiting it waits for its end and raises its error; the work goes on when
/// nobody waits any more. An empty job counts as ended, and not as having succeeded.
class PoolJob final : public Wait {
public:
    PoolJob() = default;
    explicit PoolJob(std::shared_future<std::exception_ptr> outcome) : _outcome(std::move(outcome)) {}

    bool HasEnded() const;
    bool HasSucceeded() const { return _outcome.valid() && HasEnded() && !_outcome.get(); }

    bool IsOver() override { return HasEnded(); }
    void await_resume() const;

private:
    std::shared_future<std::exception_ptr> _outcome;
};

/// A few threads, started as they are needed. When the runtime ends, work under way is waited for and work that has
/// not begun is dropped. Reached as `Global<ThreadPool>()`, from the main thread.
class ThreadPool {
public:
    ~ThreadPool();

    /// `work` may outlive its caller, so it owns its data, and it leaves the scene alone.
    PoolJob Run(std::function<void()> work);

    bool IsBusy() const;

private:
    using Work = std::packaged_task<std::exception_ptr()>;

    void Serve();

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Work> _queue;
    /// Queued or under way.
    std::size_t _unfinished = 0;
    bool _ending = false;
    std::vector<std::jthread> _threads;
};

}  // namespace Engine

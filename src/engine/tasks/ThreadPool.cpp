/*
 * Runs queued work on up to four threads and returns a job that shares the outcome. Run fills the
 * queue and Serve empties it from the front, both under one mutex. An error of the work travels as
 * the future's value, not as its exception.
 */
#include "engine/tasks/ThreadPool.h"

namespace Engine {
namespace {

constexpr std::size_t MostThreads = 4;

std::exception_ptr ErrorOf(const std::function<void()>& work) {
    try {
        work();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace

bool PoolJob::HasEnded() const {
    return !_outcome.valid() || _outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PoolJob::await_resume() const {
    if (_outcome.valid() && _outcome.get()) std::rethrow_exception(_outcome.get());
}

ThreadPool::~ThreadPool() {
    const std::scoped_lock lock(_mutex);
    _ending = true;
    // The threads are declared last, so they are joined first, while the mutex and the queue still
    // exist.
    _changed.notify_all();
}

PoolJob ThreadPool::Run(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    PoolJob job(_queue.emplace_back(std::bind_front(&ErrorOf, std::move(work))).get_future());
    // Idle threads are used before new ones start: with two idle, one new job adds none.
    if (++_unfinished > _threads.size() && _threads.size() < MostThreads) _threads.emplace_back([this] { Serve(); });
    _changed.notify_one();
    return job;
}

bool ThreadPool::IsBusy() const {
    const std::scoped_lock lock(_mutex);
    return _unfinished > 0;
}

void ThreadPool::Serve() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _ending || !_queue.empty(); });
        if (_ending) return;

        Work work = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        work();
        // Frees what the work captured outside the lock and before the count drops, so it is gone
        // once IsBusy turns false.
        work = {};
        lock.lock();
        --_unfinished;
    }
}

}  // namespace Engine

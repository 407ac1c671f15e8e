#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Sim::Kelo {

/// A thread that does one job, once for each call of `Run`. The caller waits meanwhile: whatever the job calls is
/// truly on another thread, and yet it happens in the same frame on every run, however fast frames go.
class CallbackThread {
public:
    explicit CallbackThread(std::function<void()> job) : _job(std::move(job)) {}
    ~CallbackThread();

    void Run();

private:
    enum class Order { Wait, Work, End };

    void Serve();

    std::function<void()> _job;
    std::mutex _mutex;
    std::condition_variable _changed;
    Order _order = Order::Wait;
    std::thread _thread{&CallbackThread::Serve, this};
};

}  // namespace Sim::Kelo

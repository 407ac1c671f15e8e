/*
 * Passes `_order` back and forth between the caller and one worker, which both wait on the same
 * condition variable.
 */
#include "sim/kelo/localiser/CallbackThread.h"

namespace Sim::Kelo {

CallbackThread::~CallbackThread() {
    std::unique_lock lock(_mutex);
    _order = Order::End;
    _changed.notify_one();
    lock.unlock();
    _thread.join();
}

void CallbackThread::Run() {
    std::unique_lock lock(_mutex);
    _order = Order::Work;
    _changed.notify_one();
    // Waiting releases the mutex, without which the worker could not take the order.
    _changed.wait(lock, [this] { return _order == Order::Wait; });
}

void CallbackThread::Serve() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _order != Order::Wait; });
        if (_order == Order::End) return;
        _job();
        _order = Order::Wait;
        _changed.notify_one();
    }
}

}  // namespace Sim::Kelo

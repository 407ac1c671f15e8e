/*
 * Passes work from other threads to the one that runs Update: Enqueue appends under the mutex, and
 * Update takes the actions from the front one by one.
 */
#include "kelo/utils/MainThreadDispatcher.h"

namespace Orvane::Kelo::Core {
namespace {

struct KnownDispatcher {
    Ref<MainThreadDispatcher> instance;
};

}  // namespace

Ref<MainThreadDispatcher> MainThreadDispatcher::Instance() {
    Ref<MainThreadDispatcher>& instance = Global<KnownDispatcher>().instance;
    if (!instance) instance = FindComponent<MainThreadDispatcher>();
    if (!instance) instance = CreateObject("MainThreadDispatcher")->AddComponent<MainThreadDispatcher>();
    return instance;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) throw ArgumentError("action is null");
    const std::scoped_lock lock(_executionQueue.mutex);
    _executionQueue.actions.push_back(std::move(action));
}

void MainThreadDispatcher::Update() {
    while (const std::function<void()> action = TakeNext()) action();
}

std::function<void()> MainThreadDispatcher::TakeNext() {
    const std::scoped_lock lock(_executionQueue.mutex);
    if (_executionQueue.actions.empty()) return {};
    // The action leaves the queue before it runs, so one that throws is not repeated. It runs
    // after the lock is released, so it may call Enqueue itself, and what it adds runs in the same
    // Update.
    std::function<void()> action = std::move(_executionQueue.actions.front());
    _executionQueue.actions.pop_front();
    return action;
}

}  // namespace Orvane::Kelo::Core

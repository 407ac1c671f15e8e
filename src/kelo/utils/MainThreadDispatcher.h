#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "ar/Prelude.h"

namespace Orvane::Kelo::Core {

/// Runs queued actions on the main thread, oldest first, each frame until none is left. After one that fails, the
/// rest wait for the next frame. The queue belongs to the process, and outlives a dispatcher.
class MainThreadDispatcher final : public Component {
public:
    /// The one in the scene, or a new one. For the main thread.
    static Ref<MainThreadDispatcher> Instance();

    /// Any thread may call this while the dispatcher lives. An empty action is an `ArgumentError`.
    void Enqueue(std::function<void()> action);

private:
    struct Queue {
        std::mutex mutex;
        std::deque<std::function<void()>> actions;
    };

    void Update() override;

    /// Empty when none is waiting.
    std::function<void()> TakeNext();

    Queue& _executionQueue = Global<Queue>();
};

}  // namespace Orvane::Kelo::Core

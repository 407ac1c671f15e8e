#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/platform/Platform.h"

namespace Engine {

/// One run of the engine: it owns all process-wide state and plays the frames. There is one at a time, and the
/// thread that makes it is the main thread.
class Runtime {
public:
    /// The same seed and the same input give the same game.
    Runtime(const Platform& platform, std::uint64_t seed);
    ~Runtime();

    /// While the app is paused, only hears whether it has returned. Never throws.
    void RunFrame();

    // What the host tells the app. Any thread may call these; they arrive at the start of the next frame.

    /// Calls `method` of the scene object of that name.
    void SendToObject(std::string objectName, std::string method, std::string argument);
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// Whether work is under way outside the frame loop, which a host that hurries its frames must leave time for.
    bool IsBusy() const;

private:
    struct HostCall {
        std::string objectName;
        std::string method;
        std::string argument;
    };

    enum class Notice { Paused, Resumed, FocusLost, FocusGained };

    void Post(Notice notice);
    void DeliverNotices();
    void DeliverHostCalls();
    void DeliverDeepLinks();
    void AdvanceDevices();
    void RunFixedSteps();

    GlobalScope _globals;
    const Platform& _platform;
    std::chrono::nanoseconds _startTime;
    bool _paused = false;
    bool _focused = true;

    std::mutex _inboxMutex;
    std::vector<Notice> _notices;
    std::vector<HostCall> _hostCalls;
};

}  // namespace Engine

#pragma once

#include <chrono>
#include <cstdint>

#include "engine/platform/Platform.h"

namespace Engine {

/// The device's two clocks. Any thread may read them.
class Clock {
public:
    virtual ~Clock() = default;

    /// Never steps back.
    virtual std::chrono::nanoseconds Monotonic() const = 0;
    /// Milliseconds since 1970.
    virtual std::int64_t UtcMilliseconds() const = 0;
};

/// Whole seconds since 1970.
inline std::int64_t UtcSeconds() {
    return CurrentPlatform().clock->UtcMilliseconds() / 1000;
}

/// Measures real time from when it is made.
class Stopwatch {
public:
    void Restart() { _start = _clock->Monotonic(); }

    double ElapsedMilliseconds() const {
        return std::chrono::duration<double, std::milli>(_clock->Monotonic() - _start).count();
    }

private:
    const Clock* _clock = CurrentPlatform().clock;
    std::chrono::nanoseconds _start = _clock->Monotonic();
};

}  // namespace Engine

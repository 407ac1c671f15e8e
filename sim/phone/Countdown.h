/*
 * Stores only the moment at which a delay ends and compares it with the clock when asked, so
 * nothing has to tick it.
 */
#pragma once

#include <chrono>
#include <optional>

#include "engine/platform/Clock.h"

namespace Sim {

/// Something that takes the phone a while.
class Countdown {
public:
    explicit Countdown(const Engine::Clock& clock) : _clock(clock) {}

    void Begin(std::chrono::milliseconds duration) { _end = _clock.Monotonic() + duration; }
    void Cancel() { _end.reset(); }

    bool HasBegun() const { return _end.has_value(); }
    bool IsUnderWay() const { return _end && _clock.Monotonic() < *_end; }
    // Stays true until `Cancel` or another `Begin`.
    bool IsOver() const { return HasBegun() && !IsUnderWay(); }

private:
    const Engine::Clock& _clock;
    std::optional<std::chrono::nanoseconds> _end;
};

}  // namespace Sim

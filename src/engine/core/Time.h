#pragma once

#include <cstdint>

#include "engine/core/Global.h"

namespace Engine {

/// The game's clock, in seconds. It stands still within a frame.
struct GameClock {
    static constexpr float FixedStep = 0.02f;
    /// A longer frame, such as the first after a pause, counts as this long in game time.
    static constexpr double LongestFrame = 1.0 / 3;

    std::uint64_t frame = 0;
    double now = 0;
    float delta = 0;
    double unscaledNow = 0;
    float unscaledDelta = 0;
    float scale = 1;

    /// Moves on to `realTime`, the time since the runtime began.
    void Advance(double realTime);

    /// Whether game time has a fixed step to spare, which it then gives up.
    bool TakeFixedStep();

private:
    double _fixedNow = 0;
};

namespace Time {

// clang-format off
/// Game time since the runtime began.
inline float Now() { return static_cast<float>(Global<GameClock>().now); }
/// Game time since the frame before.
inline float Delta() { return Global<GameClock>().delta; }
inline float FixedDelta() { return GameClock::FixedStep; }

/// Real time as of this frame's start: not scaled, and pauses count in full.
inline float UnscaledNow() { return static_cast<float>(Global<GameClock>().unscaledNow); }
inline float UnscaledDelta() { return Global<GameClock>().unscaledDelta; }

inline std::uint64_t Frame() { return Global<GameClock>().frame; }
/// How fast game time runs; 0 stops it.
inline void SetScale(float scale) { Global<GameClock>().scale = scale; }
// clang-format on

}  // namespace Time
}  // namespace Engine

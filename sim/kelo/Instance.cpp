/*
 * Keeps one engine's state and time. Starting, pausing and suspending go through Switch, which
 * refuses a change to a state that already holds. Tick checks the frame time, does nothing while
 * the engine is paused or suspended, applies the rule for overlong ticks, and drives the localiser
 * only when a session is attached.
 */
#include "sim/kelo/Instance.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace Sim::Kelo {
namespace {

// In seconds.
constexpr float LongestTick = 0.1f;

void Switch(bool& flag, bool on, std::string_view state) {
    // An old value equal to the new one means that nothing changed: pausing twice gives "the
    // engine is already paused".
    if (std::exchange(flag, on) != on) return;
    throw Misuse(fmt::format("out of order: the engine is {} {}", on ? "already" : "not", state));
}

}  // namespace

void Instance::Start() {
    Switch(_running, true, "running");
    _log.Info("Engine started.");
}

void Instance::Stop() {
    _running = false;
    _session = nullptr;
    _log.Detail(fmt::format("Engine stopped after {} ticks.", _ticks));
}

void Instance::SetPaused(bool paused) {
    Switch(_paused, paused, "paused");
}

void Instance::SetSuspended(bool suspended) {
    Switch(_suspended, suspended, "suspended");
}

void Instance::Configure(std::string_view name, std::string_view settings) {
    _log.Detail(fmt::format("Configuration {} received: {} bytes.", name, settings.size()));
    localiser.Configure(name, settings);
}

void Instance::SetSession(const NativeSession* session) {
    if (!session || session->signature != NativeSession::Signature) throw Misuse("this is no AR session");
    // Only the pointer is kept, so the session must outlive its use here. Stop lets go of it.
    _session = session;
    _log.Detail("AR session attached.");
}

void Instance::Tick(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) throw Misuse(fmt::format("{} is no frame time", seconds));
    if (_paused || _suspended) return;
    // With a tick of 0.25 seconds, Skip counts nothing, Shorten adds 0.1 and Keep adds 0.25.
    if (seconds > LongestTick && longTicks == LongTicks::Skip) return;
    if (seconds > LongestTick && longTicks == LongTicks::Shorten) seconds = LongestTick;

    ++_ticks;
    _seconds += seconds;
    if (_session) localiser.Tick(seconds, *_session);
}

}  // namespace Sim::Kelo

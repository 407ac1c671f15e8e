#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "sim/kelo/LibraryLog.h"
#include "sim/kelo/localiser/Localiser.h"
#include "sim/phone/NativeSession.h"

namespace Sim::Kelo {

/// A call that came out of order or with a wrong argument. It has no effect.
struct Misuse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class LongTicks { Shorten, Skip, Keep };

/// One engine, from its creation to its destruction. Its time moves only with its ticks, and stands still while it
/// is paused or suspended.
class Instance {
public:
    explicit Instance(LibraryLog& log) : localiser(log), _log(log) {}

    void Start();
    void Stop();
    void SetPaused(bool paused);
    void SetSuspended(bool suspended);

    void Configure(std::string_view name, std::string_view settings);
    void SetSession(const NativeSession* session);
    void Tick(float seconds);

    bool IsRunning() const { return _running; }
    double Seconds() const { return _seconds; }
    std::uint64_t Ticks() const { return _ticks; }

    LongTicks longTicks = LongTicks::Shorten;
    Localiser localiser;

private:
    LibraryLog& _log;
    const NativeSession* _session = nullptr;
    bool _running = false;
    bool _paused = false;
    bool _suspended = false;
    double _seconds = 0;
    std::uint64_t _ticks = 0;
};

}  // namespace Sim::Kelo

#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "hosts/desktop/Aim.h"
#include "hosts/desktop/FrameTimes.h"
#include "sim/phone/Phone.h"

namespace Desktop {

/// The folder of the running program, where the build also puts the app archive and the native library.
Engine::Path ProgramFolder();

struct HostOptions {
    Sim::PhoneSetup phone;
    std::uint64_t seed = 1;
    /// Empty starts the module with no scene.
    std::string firstScene;
    /// Asked for as soon as the module is ready, unless it is empty.
    std::string templateCode;
    /// Takes each line of the output: the module's strings, and the answers to a script.
    std::function<void(std::string_view line)> print;
};

/// The module running on a simulated phone, and the means that a host app and a visitor have to work it.
class Host {
public:
    static constexpr std::chrono::nanoseconds FrameTime{16'666'667};

    explicit Host(const HostOptions& options);

    Sim::Phone& Phone() { return _phone; }
    Engine::Runtime& Runtime() { return _runtime; }
    FrameTimes& Times() { return _times; }

    void Print(std::string_view line) const { _print(line); }

    /// Lets `step` pass on the phone and runs a frame.
    void RunFrame(std::chrono::nanoseconds step);

    /// A frame of `FrameTime`, as fast as it can run; in real time while the module waits for work outside its frames.
    void Step();
    void Wait(double seconds);
    /// Steps until `condition` holds, and tells whether it came to that within `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// Hands a string to the module's bridge; it arrives with the next frame.
    void Send(std::string message);
    /// Whether the module has sent `message`. Each string that it sent answers only once.
    bool TakeMessage(std::string_view message);

    /// The app leaves the screen, or returns to it.
    void SetInForeground(bool inForeground);

    /// Keeps the phone pointed at the nearest object of that name from the next frame on.
    void AimAt(std::string_view name) { _aim.emplace(name); }
    void StopAiming() { _aim.reset(); }

private:
    std::function<void(std::string_view)> _print;
    std::vector<std::string> _messages;
    FrameTimes _times;
    std::optional<Aim> _aim;
    Sim::Phone _phone;
    Engine::Runtime _runtime;
};

}  // namespace Desktop

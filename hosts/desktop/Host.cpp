/*
 * Drives the module on the simulated phone, one frame at a time. Step, Wait and WaitUntil all come
 * down to RunFrame, so their seconds are counted in frames of simulated time, not by the clock on
 * the wall. Strings from the module gather in `_messages` until TakeMessage claims them.
 */
#include "hosts/desktop/Host.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "shell/BootStrap.h"
#include "shell/Module.h"

namespace Desktop {

using std::chrono::steady_clock;

Engine::Path ProgramFolder() {
    // The link names the running binary itself, so neither the working directory nor argv[0]
    // matters.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Host::Host(const HostOptions& options)
    : _print(options.print), _phone(options.phone), _runtime(_phone.platform, options.seed) {
    // Set before StartModule, so that it is there for whatever the start sends. The code is
    // captured by value because the handler outlives `options`.
    _phone.hostApp.onMessage = [this, code = options.templateCode](const std::string& message) {
        _messages.push_back(message);
        Print(message);
        if (message == Main::Scripts::MainBootStrap::NATIVE_COMMUNICATION_BRIDGE_LUDRA_READY && !code.empty()) {
            Send(Engine::Json::Object({{"name", code}, {"title", ""}}).ToString());
        }
    };
    Main::Scripts::StartModule(options.firstScene);
}

void Host::RunFrame(std::chrono::nanoseconds step) {
    if (_aim) _aim->Steer(_phone);

    // The clock starts after the aiming, which keeps the search for a target out of the frame
    // times.
    const auto start = steady_clock::now();
    _phone.Advance(step);
    _runtime.RunFrame();
    _times.Add(steady_clock::now() - start);
}

void Host::Step() {
    const auto start = steady_clock::now();
    RunFrame(FrameTime);
    // Without this sleep a limit in simulated seconds could run out long before such outside work
    // is done.
    if (_runtime.IsBusy()) std::this_thread::sleep_until(start + FrameTime);
}

void Host::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Host::WaitUntil(const std::function<bool()>& condition, double seconds) {
    const double frames = std::round(seconds / std::chrono::duration<double>(FrameTime).count());
    // 2 s make 120 frames. The condition is tested before the first step and once more after the
    // last, so a limit of 0 still gives it one chance.
    for (double frame = 0; !condition(); ++frame) {
        if (frame >= frames) return false;
        Step();
    }
    return true;
}

void Host::Send(std::string message) {
    _runtime.SendToObject("NativeCommunicationBridge", "OnMessageReceived", std::move(message));
}

bool Host::TakeMessage(std::string_view message) {
    const auto found = std::ranges::find(_messages, message);
    if (found == _messages.end()) return false;
    _messages.erase(found);
    return true;
}

void Host::SetInForeground(bool inForeground) {
    // In the order of a phone: focus is the first to go and the last to return.
    if (inForeground) _runtime.SetPaused(false);
    _runtime.SetFocused(inForeground);
    if (!inForeground) _runtime.SetPaused(true);
}

}  // namespace Desktop

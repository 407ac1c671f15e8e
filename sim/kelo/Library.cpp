/*
 * Holds the library's single state and the engine in it, if there is one. Created and Running are
 * the gates that other calls pass through to reach the engine, and they throw when it is not in
 * the right state.
 */
#include "sim/kelo/Library.h"

#include <chrono>

#include <fmt/format.h>

namespace Sim::Kelo {

Library& Library::Get() {
    static Library library;
    return library;
}

void Library::Create() {
    if (_instance) throw Misuse("out of order: an engine exists already");
    // The engine keeps a reference to the log, which is declared before it and so outlives it.
    _instance.emplace(log);
}

void Library::Destroy() {
    if (Created().IsRunning()) {
        // A running engine is reported but still stopped and destroyed, so this does not throw.
        ReportFailure("DestroyKelo", "out of order: the engine was not stopped");
        _instance->Stop();
    }
    _instance.reset();
}

void Library::Tick(float seconds) {
    Instance& instance = Running();
    // Whole seconds are compared: a tick from 1.95 to 2.05 goes from 1 to 2 and calls the callback
    // once. A tick across several seconds also calls it once.
    const auto secondBefore = static_cast<long>(instance.Seconds());
    const auto start = std::chrono::steady_clock::now();
    instance.Tick(seconds);
    profile.AddTick(std::chrono::steady_clock::now() - start);

    if (metricsCallback && static_cast<long>(instance.Seconds()) != secondBefore) {
        metricsCallback(
            fmt::format(R"({{"seconds":{:.2f},"ticks":{}}})", instance.Seconds(), instance.Ticks()).c_str());
    }
}

Instance& Library::Created() {
    if (!_instance) throw Misuse("out of order: there is no engine");
    return *_instance;
}

Instance& Library::Running() {
    if (!Created().IsRunning()) throw Misuse("out of order: the engine is not running");
    return *_instance;
}

void Library::ReportFailure(std::string_view entryPoint, std::string_view why) {
    const std::string text = fmt::format("{}: {}", entryPoint, why);
    profile.AddFailure(text);
    log.Warning(text);
}

}  // namespace Sim::Kelo

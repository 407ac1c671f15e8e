#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "sim/kelo/Instance.h"
#include "sim/kelo/LibraryLog.h"
#include "sim/kelo/Profile.h"

/// lib_Kelo.so, which stands in for the native AR engine. It knows the module only through its C API.
namespace Sim::Kelo {

/// All that the library holds, from when it is loaded until it is unloaded.
class Library {
public:
    static Library& Get();

    // These throw `Misuse` when they are called out of order.
    void Create();
    void Destroy();
    void Tick(float seconds);
    Instance& Created();
    Instance& Running();

    void ReportFailure(std::string_view entryPoint, std::string_view why);

    LibraryLog log;
    Profile profile;
    Orvane_TextCallback metricsCallback = nullptr;

private:
    std::optional<Instance> _instance;
};

/// Runs the body of an entry point. An error in it is reported in the log and does not reach the caller.
template <class Body>
void EnterOften(std::string_view entryPoint, Body&& body) noexcept {
    try {
        body(Library::Get());
    } catch (const std::exception& error) {
        Library::Get().ReportFailure(entryPoint, error.what());
    }
}

/// The same for an entry point that is called seldom enough for the profile to list each call.
template <class Body>
void Enter(std::string_view entryPoint, Body&& body) noexcept {
    Library::Get().profile.AddCall(entryPoint);
    EnterOften(entryPoint, body);
}

}  // namespace Sim::Kelo

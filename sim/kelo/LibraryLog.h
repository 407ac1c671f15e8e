#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "sim/kelo/KeloApi.h"

namespace Sim::Kelo {

/// The library's log, which goes to the logging callback and to the platform log: standard error. Any thread may
/// write to it.
class LibraryLog {
public:
    void SetCallback(Orvane_TextCallback callback) { _callback = callback; }
    void UsePlatformLog(bool use) { _usesPlatformLog = use; }

    /// For the callback alone.
    void Detail(const std::string& text) const;
    void Info(const std::string& text) const { Write("info", text); }
    void Warning(const std::string& text) const { Write("warning", text); }

private:
    void Write(std::string_view level, const std::string& text) const;

    std::atomic<Orvane_TextCallback> _callback = nullptr;
    std::atomic<bool> _usesPlatformLog = true;
};

}  // namespace Sim::Kelo

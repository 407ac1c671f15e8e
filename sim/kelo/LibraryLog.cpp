/*
 * Sends each text to the callback, if there is one, and informational texts and warnings also to
 * standard error while the platform log is on.
 */
#include "sim/kelo/LibraryLog.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

namespace Sim::Kelo {

void LibraryLog::Detail(const std::string& text) const {
    // Read once, so that another thread cannot clear it between the test and the call.
    if (const Orvane_TextCallback callback = _callback) callback(text.c_str());
}

void LibraryLog::Write(std::string_view level, const std::string& text) const {
    Detail(text);
    if (!_usesPlatformLog) return;

    // Each line of standard error starts with its level.
    std::string line = fmt::format("{}: lib_Kelo: {}", level, text);
    std::ranges::replace(line, '\n', ' ');
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace Sim::Kelo

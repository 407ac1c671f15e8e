/*
 * Sends each entry to the current sink, or to standard error when none is set. One mutex guards
 * the sink and is held while it runs, so a sink must not log or call SetSink itself: the mutex is
 * not recursive.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Text.h"

namespace Engine::Log {
namespace {

std::mutex sinkMutex;
Sink currentSink;

void Write(Level level, std::string_view text) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(level, text);
    } else {
        WriteToStandardError(level, text);
    }
}

}  // namespace

void WriteToStandardError(Level level, std::string_view text) {
    // Indexed by Level, so the order must match the enumeration.
    constexpr std::string_view Prefixes[] = {"info: ", "warning: ", "error: "};
    fmt::memory_buffer lines;
    for (const std::string_view line : Split(text, '\n')) {
        fmt::format_to(std::back_inserter(lines), "{}{}\n", Prefixes[static_cast<int>(level)], line);
    }
    // A single call for the whole entry keeps its lines together.
    std::fwrite(lines.data(), 1, lines.size(), stderr);
}

void SetSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void Info(std::string_view text) {
    Write(Level::Info, text);
}

void Warning(std::string_view text) {
    Write(Level::Warning, text);
}

void Error(std::string_view text) {
    Write(Level::Error, text);
}

}  // namespace Engine::Log

#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The engine log. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

/// Receives each entry, one at a time, on the thread that wrote it.
using Sink = std::function<void(Level level, std::string_view text)>;

/// Writes each line of `text` to standard error behind "info: ", "warning: " or "error: ".
void WriteToStandardError(Level level, std::string_view text);

/// Sends the entries to `sink` from now on; an empty one stands for standard error.
void SetSink(Sink sink);

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

}  // namespace Engine::Log

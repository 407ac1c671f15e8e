#pragma once

#include "ar/Prelude.h"

namespace Orvane::AR::LogHelpers {

inline constexpr std::string_view LogColorGray = "gray";
inline constexpr std::string_view LogColorWhite = "white";
inline constexpr std::string_view LogColorOrange = "orange";
inline constexpr std::string_view LogColorRed = "red";
inline constexpr std::string_view LogColorMagenta = "magenta";

/// The engine log is plain text, so the colour has no effect.
inline void Log(std::string_view info, std::string_view /*logColor*/ = LogColorGray) {
    Engine::Log::Info(info);
}

inline void LogWarning(std::string_view warning) {
    Engine::Log::Warning(warning);
}

inline void LogError(std::string_view error) {
    Engine::Log::Error(error);
}

}  // namespace Orvane::AR::LogHelpers

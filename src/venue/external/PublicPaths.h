#pragma once

#include "engine/net/Url.h"

namespace Orvane::PlatformV2::External::PublicPaths {

inline constexpr const char* Experiences = "/venue/v2/experiences";
inline constexpr const char* Metrics = "/venue/v2/metrics/track";

// clang-format off
inline std::string Experience(std::string_view id) { return "/venue/v2/experiences/" + Engine::EscapeUrl(id); }
inline std::string Zone(std::string_view id) { return "/venue/v2/zones/" + Engine::EscapeUrl(id); }
inline std::string Activator(std::string_view id) { return "/venue/v2/activators/" + Engine::EscapeUrl(id); }
inline std::string Schedule(std::string_view id) { return "/venue/v2/schedules/" + Engine::EscapeUrl(id); }
inline std::string Asset(std::string_view id) { return "/venue/v2/assets/" + Engine::EscapeUrl(id); }
// clang-format on

}  // namespace Orvane::PlatformV2::External::PublicPaths

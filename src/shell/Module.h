#pragma once

#include <string>

namespace Main::Scripts {

/// Shows a spinner, loads the main scene and tells the host "ludra_ready".
inline constexpr char BootScene[] = "Boot";
/// Lists the templates, for a run without a host.
inline constexpr char StandaloneScene[] = "Standalone";

/// Starts the module on the running `Runtime`: registers its types and loads `firstScene`, unless that is empty.
void StartModule(const std::string& firstScene);

}  // namespace Main::Scripts

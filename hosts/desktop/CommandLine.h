#pragma once

#include <optional>
#include <string>

#include "hosts/desktop/Host.h"

namespace Desktop {

/// What the desktop host was asked to do.
struct CommandLine {
    /// With absolute paths; the seed and the first scene are still to be chosen.
    HostOptions host;
    /// "-" is standard input; empty for a run in the window.
    std::string script;
    std::optional<std::uint64_t> seed;
};

/// A host's `main`: reads the arguments, calls `run` and gives the exit code. That is 2 for wrong usage, 1 after an
/// error, which is logged, and otherwise 0.
int RunProgram(int argc, char** argv, const std::function<void(const CommandLine&)>& run);

/// Plays the script on the hosted main scene.
void PlayScriptFile(const CommandLine& commandLine);

}  // namespace Desktop

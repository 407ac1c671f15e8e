#pragma once

#include <istream>
#include <string_view>

#include "engine/core/Errors.h"
#include "hosts/desktop/Host.h"

namespace Desktop {

/// A line of a script was malformed, or what it expected did not happen.
struct ScriptError : Engine::Error {
    using Error::Error;
};

/// Plays each line as it is read. Throws `ScriptError`, with the line's number and why, at the first that fails.
void PlayScript(Host& host, std::istream& script);

}  // namespace Desktop

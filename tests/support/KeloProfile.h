#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Tests {

/// What has reached lib_Kelo.so in this runtime, as the library's own profile tells it.
struct KeloProfile {
    static KeloProfile Read();

    /// The settings that were sent under that name, oldest first.
    std::vector<std::string> Configurations(std::string_view name) const;

    /// The entry points without their prefix, oldest first. Ticks and frames are only counted.
    std::vector<std::string> calls;
    /// The calls that the library refused, and why.
    std::vector<std::string> failures;
    /// All of it: "ticks", "frames", "lastFrame" and more.
    Engine::Json json;
};

}  // namespace Tests

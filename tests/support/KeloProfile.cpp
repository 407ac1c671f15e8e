/*
 * Has the library write its profile to a file in the temporary cache, parses that file and copies
 * the calls and failures into plain lists that are easy to match. The whole JSON is kept too, and
 * Configurations searches it on demand.
 */
#include "tests/support/KeloProfile.h"

#include "engine/Engine.h"
#include "kelo/runtime/KeloCoreBindings.h"

namespace Tests {

using namespace Engine;

KeloProfile KeloProfile::Read() {
    const Path file = CurrentPlatform().folders.temporaryCache / "profile.json";
    Orvane::Kelo::Core::KeloCoreBindings::WriteProfileToFile(file);

    // A profile is a snapshot: calls made after this need another Read.
    KeloProfile profile{.json = Json::Parse(ReadFile(file).value())};
    for (const Json& call : profile.json["calls"].AsArray()) profile.calls.push_back(call.AsString());
    for (const Json& failure : profile.json["failures"].AsArray()) profile.failures.push_back(failure.AsString());
    return profile;
}

std::vector<std::string> KeloProfile::Configurations(std::string_view name) const {
    std::vector<std::string> settings;
    for (const Json& sent : json["configurations"].AsArray()) {
        if (sent["name"].AsString() == name) settings.push_back(sent["settings"].AsString());
    }
    return settings;
}

}  // namespace Tests

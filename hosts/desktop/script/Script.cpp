/*
 * Plays a script line by line. The first word of a line is looked up in five tables of commands,
 * and the function found there takes the rest of the line and works the host.
 */
#include "hosts/desktop/script/Script.h"

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "hosts/desktop/script/Commands.h"

namespace Desktop {
namespace {

void PlayLine(Host& host, std::string_view line) {
    Arguments arguments(line);
    // The mark counts only as the very first character; an indented one is read as a command's
    // name.
    if (arguments.AtEnd() || line.starts_with('#')) return;

    const std::string_view name = arguments.Word("a command");
    for (const auto group : {HostCommands(), TouchCommands(), PhoneCommands(), TextCommands(), InspectCommands()}) {
        for (const Command& command : group) {
            if (command.name != name) continue;
            command.run(host, arguments);
            // Words left over are noticed only after the command has run, so its effects stand.
            return arguments.ExpectEnd();
        }
    }
    throw ScriptError(fmt::format("there is no command '{}'", name));
}

}  // namespace

void PlayScript(Host& host, std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            PlayLine(host, line);
        } catch (const std::exception& error) {
            throw ScriptError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

}  // namespace Desktop

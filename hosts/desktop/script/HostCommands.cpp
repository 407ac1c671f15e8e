/*
 * Script commands for what the host app does. Each function takes its words from the line and
 * turns them into calls on Host, and the table pairs it with its name in a script. A wait for
 * something that does not come ends in a ScriptError.
 */
#include <fmt/format.h>

#include "hosts/desktop/script/Commands.h"

namespace Desktop {
namespace {

void Send(Host& host, Arguments& arguments) {
    host.Send(std::string(arguments.Rest()));
    // The string arrives with the next frame, so that frame is run before the command ends.
    host.Step();
}

void Expect(Host& host, Arguments& arguments) {
    const std::string_view message = arguments.Word("TEXT");
    const float seconds = arguments.TimeLimit();
    // A message sent before this line counts as well. Taking it uses it up, so a second `expect`
    // of the same text needs a second message.
    if (!host.WaitUntil([&] { return host.TakeMessage(message); }, seconds)) {
        throw ScriptError(fmt::format("the module did not send '{}' within {} s", message, seconds));
    }
}

void Wait(Host& host, Arguments& arguments) {
    host.Wait(arguments.Seconds());
}

void Until(Host& host, Arguments& arguments) {
    const std::string_view name = arguments.Word("NAME");
    const float seconds = arguments.TimeLimit();
    if (!host.WaitUntil([&] { return !ObjectsNamed(name).empty(); }, seconds)) {
        throw ScriptError(fmt::format("'{}' did not appear within {} s", name, seconds));
    }
}

// The table holds plain function pointers with no room for a flag, so each direction becomes a
// function of its own.
template <bool InForeground>
void SetInForeground(Host& host, Arguments&) {
    host.SetInForeground(InForeground);
    host.Step();
}

constexpr Command Commands[] = {
    {"send", Send},
    {"expect", Expect},
    {"wait", Wait},
    {"until", Until},
    {"pause", SetInForeground<false>},
    {"resume", SetInForeground<true>},
};

}  // namespace

std::span<const Command> HostCommands() {
    return Commands;
}

}  // namespace Desktop

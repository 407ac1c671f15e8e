#include <fmt/format.h>

#include "hosts/desktop/script/Commands.h"

namespace Desktop {
namespace {

using namespace Engine;

struct Switch {
    std::string_view key;
    void (*set)(Sim::Phone& phone, bool on);
};

constexpr Switch Switches[] = {
    {"camera-permission", [](Sim::Phone& phone, bool on) { phone.permissions.Set(Permissions::Camera, on); }},
    {"photo-permission", [](Sim::Phone& phone, bool on) { phone.permissions.Set(Sim::PhonePermissions::Photos, on); }},
};

void Set(Host& host, Arguments& arguments) {
    const std::string_view key = arguments.Word("KEY");
    const std::string_view state = arguments.Word("on or off");
    if (state != "on" && state != "off") throw ScriptError(fmt::format("'{}' is neither on nor off", state));

    for (const Switch& candidate : Switches) {
        if (candidate.key == key) return candidate.set(host.Phone(), state == "on");
    }
    throw ScriptError(fmt::format("the phone has no '{}'", key));
}

constexpr Command Commands[] = {
    {"set", Set},
};

}  // namespace

std::span<const Command> PhoneCommands() {
    return Commands;
}

}  // namespace Desktop

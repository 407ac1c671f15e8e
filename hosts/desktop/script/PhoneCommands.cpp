/*
 * Script commands that work the simulated phone: its switches, its aim and its place. Each takes
 * its arguments in the order they stand on the line, then changes the phone through the host.
 * Aiming and looking end with one step of the host, walking is spread over the seconds given, and
 * setting a switch takes no step.
 */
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
    {"ar-support", [](Sim::Phone& phone, bool on) { phone.ar.isSupported = on; }},
    {"tracking", [](Sim::Phone& phone, bool on) { phone.ar.session.canTrack = on; }},
    {"localisation", [](Sim::Phone& phone, bool on) { phone.ar.session.native.canLocalise = on; }},
    {"gyroscope", [](Sim::Phone& phone, bool on) { phone.gyroscope.isFitted = on; }},
    {"camera-permission", [](Sim::Phone& phone, bool on) { phone.permissions.Set(Permissions::Camera, on); }},
    {"photo-permission", [](Sim::Phone& phone, bool on) { phone.permissions.Set(Sim::PhonePermissions::Photos, on); }},
};

void Set(Host& host, Arguments& arguments) {
    const std::string_view key = arguments.Word("KEY");
    const std::string_view state = arguments.Word("on or off");
    // The state is checked ahead of the key, so a line that has both wrong is told about the
    // state.
    if (state != "on" && state != "off") throw ScriptError(fmt::format("'{}' is neither on nor off", state));

    for (const Switch& candidate : Switches) {
        if (candidate.key == key) return candidate.set(host.Phone(), state == "on");
    }
    throw ScriptError(fmt::format("the phone has no '{}'", key));
}

void AimAt(Host& host, Arguments& arguments) {
    host.AimAt(arguments.Word("NAME"));
    host.Step();
}

void Look(Host& host, Arguments& arguments) {
    const float yaw = arguments.Number("YAW");
    const float pitch = arguments.Number("PITCH");
    // An aim taken by an earlier command is dropped before the new angles are set.
    host.StopAiming();
    host.Phone().body.Look(yaw, pitch);
    host.Step();
}

/// In a straight line, however the phone turns on the way.
void Walk(Host& host, Arguments& arguments) {
    const float right = arguments.Number("RIGHT");
    const float forward = arguments.Number("FORWARD");

    Sim::PhoneBody& body = host.Phone().body;
    const Vec3 start = body.position;
    // The end is fixed with the heading at the start, and each call sets the position outright
    // instead of adding to it. At progress 0.5 the phone is half way, whatever the number of steps
    // before.
    const Vec3 end = start + body.Heading() * Vec3(right, 0, forward);
    MoveGradually(host, arguments.Seconds(), [&](float progress) { body.position = Lerp(start, end, progress); });
}

constexpr Command Commands[] = {
    {"aim", AimAt},
    {"look", Look},
    {"walk", Walk},
    {"set", Set},
};

}  // namespace

std::span<const Command> PhoneCommands() {
    return Commands;
}

}  // namespace Desktop

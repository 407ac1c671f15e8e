#include <cmath>

#include "hosts/desktop/script/Commands.h"

namespace Desktop {
namespace {

using namespace Engine;

Vec2 ReadPoint(Arguments& arguments) {
    const float x = arguments.Number("X");
    return {x, arguments.Number("Y")};
}

void Finger(Host& host, TouchPhase phase, Vec2 position) {
    host.Phone().input.Push(TouchEvent{0, phase, position});
    host.Step();
}

void Tap(Host& host, Arguments& arguments) {
    const Vec2 point = ReadPoint(arguments);
    Finger(host, TouchPhase::Began, point);
    Finger(host, TouchPhase::Ended, point);
}

void Drag(Host& host, Arguments& arguments) {
    const Vec2 from = ReadPoint(arguments);
    const Vec2 to = ReadPoint(arguments);
    const double frames =
        std::max(1.0, std::round(std::chrono::duration<double>(arguments.Seconds()) / Host::FrameTime));

    Finger(host, TouchPhase::Began, from);
    for (double frame = 1; frame <= frames; ++frame) {
        Finger(host, TouchPhase::Moved, Lerp(from, to, static_cast<float>(frame / frames)));
    }
    Finger(host, TouchPhase::Ended, to);
}

void Back(Host& host, Arguments&) {
    host.Phone().input.Push(Key::Escape);
    host.Step();
}

constexpr Command Commands[] = {
    {"tap", Tap},
    {"drag", Drag},
    {"back", Back},
};

}  // namespace

std::span<const Command> TouchCommands() {
    return Commands;
}

}  // namespace Desktop

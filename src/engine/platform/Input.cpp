/*
 * Turns the device's queue of events into the state of one frame. `Advance` clears what belonged
 * to the last frame, then applies events until one conflicts with what this frame already shows.
 * That one stays in `_waiting` and goes first in the next frame, so events keep their order.
 */
#include "engine/platform/Input.h"

#include <algorithm>

#include "engine/core/Global.h"

namespace Engine {

std::span<const Touch> Input::Touches() {
    return Global<Input>()._touches;
}

bool Input::WasPressed(Key key) {
    return Global<Input>()._pressed[static_cast<std::size_t>(key)];
}

const std::string& Input::TypedText() {
    return Global<Input>()._typed;
}

void Input::Advance(InputDevice& device) {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    // The delta is left out, which resets it to zero.
    for (Touch& touch : _touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    _pressed.reset();
    _typed.clear();

    if (!_waiting) _waiting = device.Poll();
    while (_waiting && std::visit([this](const auto& event) { return Apply(event); }, *_waiting)) {
        _waiting = device.Poll();
    }
}

bool Input::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(_touches, event.fingerId, &Touch::fingerId);
    if (touch == _touches.end()) {
        if (event.phase == TouchPhase::Began) _touches.push_back({event.fingerId, event.phase, event.position});
        // A move or an end of an unknown finger is taken and dropped.
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

    // A finger that comes down again without having lifted: the old touch is cancelled first.
    if (event.phase == TouchPhase::Began) {
        // The next `Advance` erases this touch, and the waiting event then begins a new one.
        touch->phase = TouchPhase::Canceled;
        return false;
    }
    *touch = {event.fingerId, event.phase, event.position, touch->delta + event.position - touch->position};
    return true;
}

bool Input::Apply(Key key) {
    // One key a frame; text typed after it waits too.
    if (_pressed.any()) return false;
    _pressed[static_cast<std::size_t>(key)] = true;
    return true;
}

bool Input::Apply(const TextEvent& event) {
    if (_pressed.any()) return false;
    _typed += event.text;
    return true;
}

}  // namespace Engine

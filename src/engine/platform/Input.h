#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// The back key arrives as `Escape`.
enum class Key { Escape, Enter, Backspace };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct TouchEvent {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
};

struct TextEvent {
    std::string text;
};

/// A `Key` is a press of it.
using InputEvent = std::variant<TouchEvent, Key, TextEvent>;

class InputDevice {
public:
    virtual ~InputDevice() = default;

    /// The oldest event that has not been taken yet.
    virtual std::optional<InputEvent> Poll() = 0;
};

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In screen pixels, from the bottom left.
    Vec2 position{0};
    /// Since the frame before.
    Vec2 delta{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the visitor does in this frame. However quick a touch is, it is seen to begin in one frame and to end in a
/// later one.
class Input {
public:
    /// Oldest finger first.
    static std::span<const Touch> Touches();
    static bool WasPressed(Key key);
    /// What was typed, in UTF-8. It comes before this frame's keys.
    static const std::string& TypedText();

    /// Called by the runtime.
    void Advance(InputDevice& device);

private:
    /// Each returns false for an event that must wait for the next frame.
    bool Apply(const TouchEvent& event);
    bool Apply(Key key);
    bool Apply(const TextEvent& event);

    std::vector<Touch> _touches;
    std::bitset<8> _pressed;
    std::string _typed;
    std::optional<InputEvent> _waiting;
};

}  // namespace Engine

/*
 * Script commands that touch the phone's screen, type and go back. They push events into the
 * phone's input and step the host between them, so that a press and its release fall in different
 * steps. A named object is turned into a point first, and for typing its list is scrolled until
 * the field is in sight. The finger must be lifted by whoever called for a drag.
 */
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Placement.h"
#include "hosts/desktop/script/Commands.h"
#include "hosts/desktop/script/TouchTarget.h"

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

void TapAt(Host& host, Vec2 point) {
    Finger(host, TouchPhase::Began, point);
    Finger(host, TouchPhase::Ended, point);
}

/// The finger is still down afterwards.
void DragFinger(Host& host, Vec2 from, Vec2 to, float seconds) {
    Finger(host, TouchPhase::Began, from);
    MoveGradually(host, seconds, [&](float progress) {
        host.Phone().input.Push(TouchEvent{0, TouchPhase::Moved, Lerp(from, to, progress)});
    });
}

/// Lets the list that `object` is in come to rest, and drags it until the object is in sight.
void ScrollTo(Host& host, Ref<SceneObject> object) {
    // Long enough for the list not to glide on.
    constexpr double RestSeconds = 0.2;
    constexpr double LongestGlide = 5;

    const Ref<ScrollView> list = object->GetComponentInParent<ScrollView>();
    // The list may go away while the host runs, which also ends the wait.
    host.WaitUntil([&] { return !list || !list->IsGliding(); }, LongestGlide);

    const std::optional<Placement> placement = list ? FindPlacement(*object) : std::nullopt;
    // Without a list or a placement there is nothing to drag, and an object whose middle is within
    // the clip is left where it is.
    if (!placement || placement->clip.Contains(placement->ScreenCenter())) return;

    const Vec2 from = placement->clip.Center();
    // The finger travels as far as the object has to: with the clip's middle at 500 and the
    // object's at 200, it goes from 500 to 2 * 500 - 200 = 800, which is 300 along.
    const Vec2 to{from.x, 2 * from.y - placement->ScreenCenter().y};
    DragFinger(host, from, to, 0);
    host.Wait(RestSeconds);
    Finger(host, TouchPhase::Ended, to);
}

void Tap(Host& host, Arguments& arguments) {
    if (arguments.NextIsNumber()) return TapAt(host, ReadPoint(arguments));

    const std::string_view name = arguments.Word("NAME");
    ObjectNamed(name);
    if (const std::optional<Vec2> point = PointToTouch(ObjectsNamed(name))) return TapAt(host, *point);
    Log::Info("'{}' is out of sight, so nothing is touched", name);
    // An object out of sight does not fail the script, and the line still takes a step.
    host.Step();
}

void Type(Host& host, Arguments& arguments) {
    const std::string_view name = arguments.Word("NAME");
    const Ref<InputField> field = ObjectNamed(name).GetComponentInChildren<InputField>();
    if (!field) throw ScriptError(fmt::format("'{}' has no input field", name));

    ScrollTo(host, field->Owner());
    // Scrolling has run the host for a while, so the field may be gone and is looked at again,
    // here and after the tap.
    if (const std::optional<Vec2> point = field ? PointToTouch({field->Owner()}) : std::nullopt) TapAt(host, *point);
    if (!field || !field->IsEditing()) throw ScriptError(fmt::format("'{}' cannot be reached to type in", name));

    // The tap has selected the old text.
    const std::string_view text = Trim(arguments.Rest());
    // Pushing an empty text would not remove the selection, so Backspace stands in for it.
    host.Phone().input.Push(text.empty() ? InputEvent(Key::Backspace) : TextEvent{std::string(text)});
    host.Step();
    host.Phone().input.Push(Key::Enter);
    host.Step();
}

void Drag(Host& host, Arguments& arguments) {
    const Vec2 from = ReadPoint(arguments);
    const Vec2 to = ReadPoint(arguments);
    DragFinger(host, from, to, arguments.Seconds());
    Finger(host, TouchPhase::Ended, to);
}

void Back(Host& host, Arguments&) {
    host.Phone().input.Push(Key::Escape);
    host.Step();
}

constexpr Command Commands[] = {
    {"tap", Tap},
    {"type", Type},
    {"drag", Drag},
    {"back", Back},
};

}  // namespace

std::span<const Command> TouchCommands() {
    return Commands;
}

}  // namespace Desktop

/*
 * Picks random actions and plays each as host script lines through Do, which also records them.
 * Every choice is drawn from one seeded generator, so the order of the draws is part of what a
 * seed means, and an added or moved draw changes all that follow. DoSomething chooses between
 * steady progress and a weighted mix of touches, waits, phone changes and host messages. Touches
 * on controls rest on Reachable, which looks at the scene as it stands at that moment.
 */
#include "tests/system/RandomVisitor.h"

#include <sstream>

#include "engine/ui/UiInput.h"
#include "engine/ui/controls/InputField.h"
#include "hosts/desktop/script/Commands.h"
#include "hosts/desktop/script/TouchTarget.h"

namespace Tests {

using namespace Engine;

void RandomVisitor::Do(const std::string& line) {
    // Recorded before it is played, so that a line that throws is still the last of the
    // transcript.
    _transcript += line + '\n';
    std::istringstream script(line);
    Desktop::PlayScript(_host, script);
}

std::vector<RandomVisitor::Target> RandomVisitor::Reachable() {
    std::vector<Target> targets;
    for (const Ref<Control>& control : Global<Scene>().Root().GetComponentsInChildren<Control>()) {
        const std::optional<Vec2> point = Desktop::PointToTouch({control->Owner()});
        const Ref<SceneObject> onTop = point ? UiInput::ObjectAt(*point) : nullptr;
        // A control counts only if the topmost object at its point is the control's own or lies
        // within it. One that is covered by a dialog is left out.
        if (onTop && onTop->IsWithin(control->Owner())) targets.push_back({control, *point});
    }
    return targets;
}

std::string RandomVisitor::AnyPoint() {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated. Two draws in one call could swap x and y between compilers.
    const int x = Below(1080);
    return fmt::format("{} {}", x, Below(2400));
}

void RandomVisitor::DoSomething() {
    constexpr double Waits[] = {0.02, 0.1, 0.3, 1, 2.5};
    // The diligence lies between 0 and 84: at 30, about 30 of 100 steps go this way and the rest
    // fall through to the mix below.
    if (Below(100) < _diligence) return GetOnWithIt();

    // The bounds add up: 34 in 100 press a control, 26 play, 24 wait, 9 change the phone, 5 leave
    // and return, and the last 2 are host messages.
    const int roll = Below(100);
    if (roll < 34) return PressSomething();
    if (roll < 60) return PlayTheGame();
    if (roll < 84) return Do(fmt::format("wait {}", AnyOf(Waits)));
    if (roll < 93) return ChangeThePhone();
    if (roll < 98) return LeaveAndReturn();
    HearFromTheHost();
}

void RandomVisitor::Press(const Target& target) {
    Do(fmt::format("tap {:.0f} {:.0f}", target.point.x, target.point.y));
}

bool RandomVisitor::PressFirstOf(std::initializer_list<std::string_view> names) {
    const std::vector<Target> targets = Reachable();
    // The order of the names is the priority, not the order on the screen: with "Cancel" and
    // "StartButton" both in reach, "Cancel" is pressed.
    for (const std::string_view name : names) {
        for (const Target& target : targets) {
            if (Engine::Contains(target.control->Owner().Name(), name)) return Press(target), true;
        }
    }
    return false;
}

/// Left to plain chance, a visit would be spent in the confirmation and never see a round's end.
void RandomVisitor::GetOnWithIt() {
    // ChangeThePhone may have switched these off, and without an occasional reset a visit could
    // stay stuck.
    if (OneIn(8)) Do("set tracking on\nset localisation on\nset camera-permission on\nlook 45 0");
    if (!PressFirstOf(
            {"Cancel", "TuningDone", "StartButton", "NextRound", "PlayAgain", "Record", "Photo", "Catch", "Restart"})) {
        PlayTheGame();
    }
    Do("wait 0.4");
}

void RandomVisitor::PressSomething() {
    const std::vector<Target> targets = Reachable();
    // AnyOf takes a remainder by the list's size, so an empty list must not get there.
    if (targets.empty()) return;

    const Target target = AnyOf(targets);
    if (!target.control->Owner().GetComponent<InputField>()) return Press(target);

    // Typing scrolls to its field, so any of the list will do.
    const SceneObject& object = AnyOf(Global<Scene>().Root().GetComponentsInChildren<InputField>())->Owner();
    // Besides plain numbers there are negative ones, some near the limits of a float, the smallest
    // 32-bit integer and a text that is no number.
    constexpr std::string_view Texts[] = {"0",    "-1",   "1",     "2",           "7", "0.01",
                                          "-0.5", "3e38", "-3e38", "-2147483648", "x", ""};
    Do(fmt::format("type {} {}", object.Name(), AnyOf(Texts)));
}

void RandomVisitor::PlayTheGame() {
    constexpr std::string_view Quarry[] = {"Bird", "Butterfly", "GoldenButterfly", "Character", "Environment"};
    std::vector<std::string_view> inSight;
    for (const std::string_view name : Quarry) {
        if (!Desktop::ObjectsNamed(name).empty()) inSight.push_back(name);
    }

    // With nothing in sight the roll stays below 3, which keeps AnyOf away from the empty list.
    // Otherwise one roll in six taps a quarry and two in six aim at it.
    switch (Below(inSight.empty() ? 3 : 6)) {
        case 0: return Do("tap " + AnyPoint());
        case 1: return Do("drag 540 1000 540 200 0.2");
        case 2: {
            // The start is drawn first for the same reason as in AnyPoint.
            const std::string from = AnyPoint();
            return Do(fmt::format("drag {} {} 0.1", from, AnyPoint()));
        }
        case 3: return Do(fmt::format("tap {}", AnyOf(inSight)));
        default: return Do(fmt::format("aim {}", AnyOf(inSight)));
    }
}

void RandomVisitor::ChangeThePhone() {
    constexpr std::string_view Keys[] = {"ar-support",        "tracking",         "localisation",
                                         "camera-permission", "photo-permission", "gyroscope"};
    // Each walk is followed by its reverse, so the visitor does not drift away over a long visit.
    constexpr std::string_view Moves[] = {"look 0 0",
                                          "look 90 0",
                                          "look 45 0",
                                          "look 200 -90",
                                          "walk 1 0 0.2\nwalk -1 0 0.2",
                                          "walk 0 2 0.7\nwalk 0 -2 0.7"};

    // Half of the calls move, a quarter switch one setting off and a quarter switch them all on
    // again.
    if (OneIn(2)) return Do(std::string(AnyOf(Moves)));
    if (OneIn(2)) return Do(fmt::format("set {} off", AnyOf(Keys)));
    for (const std::string_view key : Keys) Do(fmt::format("set {} on", key));
}

void RandomVisitor::LeaveAndReturn() {
    Do("pause");
    if (OneIn(2)) Do("wait 3");
    if (OneIn(6)) Do(OneIn(2) ? "set camera-permission on" : "set camera-permission off");
    Do("resume");
}

void RandomVisitor::HearFromTheHost() {
    // In turn: JSON that breaks off, an array, an object without a name, a name that is not among
    // the codes, and bytes that are not UTF-8.
    constexpr std::string_view Broken[] = {"send {", "send []", "send {}", R"(send {"name": "chess"})",
                                           "send \xff\xfe"};
    switch (Below(4)) {
        case 0: return Do("back");
        case 1: return Do(std::string(AnyOf(Broken)));
        // Two rolls in four end here, often while another template is still running.
        default: return Do(Request(AnyOf(Codes)));
    }
}

bool RandomVisitor::Leave() {
    // The longest that a screen may offer no way out is a recording.
    for (int attempt = 0; attempt < 80; ++attempt) {
        // Looked at before each touch, so a message that was already waiting counts as success.
        // Callers have to drain old ones first.
        if (_host.TakeMessage("app_exit")) return true;

        // Finding none of these is no failure: the wait below gives the screen time to change. 80
        // attempts of half a second make 40 seconds in all.
        PressFirstOf({"Quit", "CloseButton", "TuningDone"});
        Do("wait 0.5");
    }
    return false;
}

}  // namespace Tests

#pragma once

#include <random>

#include "engine/ui/controls/Control.h"
#include "hosts/desktop/Host.h"

namespace Tests {

/// A visitor who does anything at any moment, on a phone and in a host app that do the same. All that it does is
/// lines of a host script, so a visit that goes wrong can be played again from its transcript.
class RandomVisitor {
public:
    RandomVisitor(Desktop::Host& host, std::uint64_t seed) : _host(host), _random(seed) {}

    void Do(const std::string& line);
    void DoSomething();

    /// Looks for a way out by touches alone, and tells whether the template then finished.
    bool Leave();

    const std::string& Transcript() const { return _transcript; }

    static constexpr std::string_view Codes[] = {"snapquest", "drzzt", "morbnet", "lurkfind", "tndrel"};
    static std::string Request(std::string_view code) { return fmt::format(R"(send {{"name": "{}"}})", code); }

private:
    struct Target {
        Engine::Ref<Engine::Control> control;
        Engine::Vec2 point;
    };

    /// The controls that a finger can get at.
    static std::vector<Target> Reachable();

    void Press(const Target& target);
    /// Of the controls whose names contain one of these.
    bool PressFirstOf(std::initializer_list<std::string_view> names);
    void GetOnWithIt();
    void PressSomething();
    void PlayTheGame();
    void ChangeThePhone();
    void LeaveAndReturn();
    void HearFromTheHost();

    int Below(std::size_t limit) { return static_cast<int>(_random() % limit); }
    bool OneIn(int chances) { return Below(chances) == 0; }
    template <class List>
    auto AnyOf(const List& list) {
        return list[Below(std::size(list))];
    }
    std::string AnyPoint();

    Desktop::Host& _host;
    std::mt19937_64 _random;
    /// How many times in a hundred this visitor just plays on.
    int _diligence = Below(85);
    std::string _transcript;
};

}  // namespace Tests

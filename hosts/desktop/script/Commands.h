#pragma once

#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "hosts/desktop/script/Arguments.h"
#include "hosts/desktop/script/Script.h"

namespace Desktop {

struct Command {
    std::string_view name;
    void (*run)(Host& host, Arguments& arguments);
};

/// What the host app does: strings, waiting, leaving and returning.
std::span<const Command> HostCommands();
/// What the visitor's finger does.
std::span<const Command> TouchCommands();
/// How the phone is held, and what works on it.
std::span<const Command> PhoneCommands();
/// Reading what the UI says.
std::span<const Command> TextCommands();
/// Looking at the scene.
std::span<const Command> InspectCommands();

/// Runs frames for `seconds`, at least one. Before each, `move` hears how far along it is, up to 1.
void MoveGradually(Host& host, float seconds, const std::function<void(float progress)>& move);

/// The active objects of that name, with or without "(Clone)".
std::vector<Engine::Ref<Engine::SceneObject>> ObjectsNamed(std::string_view name);
/// The first of them; it is a `ScriptError` when there is none.
Engine::SceneObject& ObjectNamed(std::string_view name);

}  // namespace Desktop

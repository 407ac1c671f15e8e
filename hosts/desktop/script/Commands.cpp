/*
 * Helpers that script commands share: one spreads a movement over frames, the others look up
 * objects by name with a new walk through the scene on each call.
 */
#include "hosts/desktop/script/Commands.h"

#include <fmt/format.h>

#include "engine/scene/Scene.h"

namespace Desktop {

using namespace Engine;

void MoveGradually(Host& host, float seconds, const std::function<void(float progress)>& move) {
    // 0.1 s make 6 frames, so `move` hears 1/6, 2/6 and so on, and exactly 1 at the end. For 0 s
    // the single frame goes straight to 1.
    const double frames = std::max(1.0, std::round(std::chrono::duration<double>(seconds) / Host::FrameTime));
    for (double frame = 1; frame <= frames; ++frame) {
        move(static_cast<float>(frame / frames));
        host.Step();
    }
}

std::vector<Ref<SceneObject>> ObjectsNamed(std::string_view name) {
    const std::string cloneName = fmt::format("{}(Clone)", name);
    std::vector<Ref<SceneObject>> matches;
    // Inactive objects are passed over, so one that waits in a pool counts as absent here.
    Global<Scene>().Root().ForEach(Search::ActiveOnly, [&](SceneObject& object) {
        if (object.Name() == name || object.Name() == cloneName) matches.emplace_back(object);
    });
    return matches;
}

SceneObject& ObjectNamed(std::string_view name) {
    const auto matches = ObjectsNamed(name);
    if (matches.empty()) throw ScriptError(fmt::format("there is no '{}'", name));
    return *matches.front();
}

}  // namespace Desktop

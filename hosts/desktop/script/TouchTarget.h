#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Desktop {

/// Where on the screen a finger would go for one of `objects`: the middle of its rectangle for UI, and otherwise where
/// the main camera sees it. One that no other UI covers goes first, then the one nearest the middle of the screen.
/// Nothing when all are out of sight.
std::optional<Engine::Vec2> PointToTouch(const std::vector<Engine::Ref<Engine::SceneObject>>& objects);

}  // namespace Desktop

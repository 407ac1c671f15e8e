/*
 * Finds the point at which to touch one of several objects. Each object is first given a point of
 * its own or dropped as out of sight, and the rest are ranked by whether something else lies on
 * top and by distance from the middle of the screen.
 */
#include "hosts/desktop/script/TouchTarget.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/layout/Placement.h"

namespace Desktop {
namespace {

using namespace Engine;

Rect WholeScreen() {
    return {{}, CurrentPlatform().screen->Size()};
}

std::optional<Vec2> WhereDrawn(const SceneObject& object) {
    if (const std::optional<Placement> placement = FindPlacement(object)) {
        const Vec2 center = placement->ScreenCenter();
        // An object with a placement is judged by its clip alone and never falls back on the
        // camera.
        return placement->clip.Contains(center) ? std::optional(center) : std::nullopt;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 seen = camera->WorldToScreenPoint(object.Position());
    // A point behind the camera has no positive depth, though its x and y might lie on the screen.
    return seen.z > 0 && WholeScreen().Contains(seen) ? std::optional<Vec2>(seen) : std::nullopt;
}

}  // namespace

std::optional<Vec2> PointToTouch(const std::vector<Ref<SceneObject>>& objects) {
    std::optional<Vec2> best;
    std::pair<bool, float> bestRank;
    for (const Ref<SceneObject>& object : objects) {
        const std::optional<Vec2> point = WhereDrawn(*object);
        if (!point) continue;
        const Ref<SceneObject> onTop = UiInput::ObjectAt(*point);
        // False sorts before true, so a free object 400 away beats a covered one 10 away; the
        // distance decides only between equals.
        const std::pair rank(onTop && !onTop->IsWithin(*object), glm::distance(*point, WholeScreen().Center()));
        if (best && bestRank <= rank) continue;
        best = point;
        bestRank = rank;
    }
    return best;
}

}  // namespace Desktop

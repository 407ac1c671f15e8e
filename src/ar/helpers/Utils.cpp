/*
 * Provides checks that throw with the name of what is missing, a search for active scene objects
 * by part of their name, and the screen's orientation in degrees.
 */
#include "ar/helpers/Utils.h"

#include "engine/platform/Screen.h"

namespace Orvane::AR::Utils {

void ThrowIsNull(std::string_view name) {
    throw NullReferenceError(fmt::format("{} is null!", name));
}

void CheckLiveObject(Ref<Object> checkObject, std::string_view checkObjectName) {
    if (!checkObject) ThrowIsNull(checkObjectName);
}

void CheckString(std::string_view checkString, std::string_view checkStringName) {
    // An empty text is reported in the same words as a null object.
    if (checkString.empty()) ThrowIsNull(checkStringName);
}

Ref<SceneObject> FindSceneObject(std::string_view name, bool /*findClones*/) {
    // Collects the matches of the whole scene even though just the first is used.
    const std::vector<Ref<SceneObject>> matches = FindSceneObjects(name);
    return matches.empty() ? nullptr : matches.front();
}

std::vector<Ref<SceneObject>> FindSceneObjects(std::string_view name) {
    std::vector<Ref<SceneObject>> matches;
    SceneObject& root = Global<Scene>().Root();
    root.ForEach(Search::ActiveOnly, [&](SceneObject& object) {
        // The root itself is left out. Part of a name is enough, so "Marker" also finds
        // "Marker(Clone)".
        if (&object != &root && Contains(object.Name(), name)) matches.emplace_back(object);
    });
    return matches;
}

int GetScreenRotation() {
    switch (CurrentPlatform().screen->Orientation()) {
        case ScreenOrientation::LandscapeLeft: return 90;
        case ScreenOrientation::PortraitUpsideDown: return 180;
        case ScreenOrientation::LandscapeRight: return 270;
        // Portrait and any orientation not listed above count as unrotated.
        default: return 0;
    }
}

}  // namespace Orvane::AR::Utils

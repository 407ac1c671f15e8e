/*
 * Gathers stateless helpers for templates: loading prefabs, stacking a UI camera, finding the AR
 * main component, animating objects, placing coordinates and filtering names. The waiting and
 * animating functions are coroutines that go on over several frames, so the objects given to them
 * must live until they finish.
 */
#include "framework/application/SharedTemplateTools.h"

#include <cmath>

namespace Templates::Shared::SharedTemplateTools {

Asset<Prefab> LoadResourcesPrefab(const std::string& prefabName) {
    Utils::CheckString(prefabName, "prefabName");
    // The name "Bird" is loaded from "Prefabs/Bird".
    Asset<Prefab> prefab = Resources::Load<Prefab>(fmt::format("{}/{}", PrefabsFolder, prefabName));
    Utils::CheckObject(prefab, "prefab");
    return prefab;
}

Task WaitForARSession(Ref<OrvaneARMain> orvaneARMain, Utils::FailureCallbackDelegate /*failureCallback*/) {
    // The lambda may capture by reference, because a coroutine keeps its parameters in its own
    // frame while it is suspended.
    co_await Until([&] { return orvaneARMain->GetARContainer()->IsARSessionInitialized(); });
}

void SetupUICam(Ref<Camera> camera, const Asset<Prefab>& uiCamera) {
    // Without a camera nothing is instantiated.
    if (!camera) return;
    SceneObject& copy = *Instantiate(uiCamera, camera->Owner());
    copy.SetLocalPosition({});
    copy.SetLocalRotation({});
    camera->stack.push_back(copy.GetComponent<Camera>());
}

Ref<OrvaneARMain> FindOrvaneARMain() {
    const Ref<SceneObject> root = Utils::FindSceneObject(TemplatesRootSceneObjectName);
    return root ? root->GetComponentInChildren<OrvaneARMain>() : nullptr;
}

Task ScaleFromTo(Ref<SceneObject> scaleObject, Vec3 fromScale, Vec3 toScale, float duration) {
    Utils::CheckLiveObject(scaleObject, "scaleObject");
    // Time is added before the scale is set, so the first frame already shows a change. With a
    // duration of 0.25 and frames of 0.1 the shares are 0.4, 0.8 and 1.2. A duration of 0 skips
    // the loop and leaves the scale alone.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        scaleObject->SetLocalScale(Lerp(fromScale, toScale, elapsed / duration));
        co_await NextFrame();
    }
}

Task MoveTo(Ref<SceneObject> moveObject, Vec3 location, float duration) {
    Utils::CheckLiveObject(moveObject, "moveObject");
    const Vec3 start = moveObject->Position();
    for (float elapsed = 0; elapsed < duration;) {
        const float t = elapsed / duration;
        const Vec3 forward = moveObject->Forward();
        // The direction equals (1 - 2t) * forward + t * (location - start). At t = 0 that is the
        // present forward; at t = 0.5 forward cancels out and the object faces straight along its
        // path. Forward is read anew each frame, so each turn builds on the last.
        moveObject->SetPose(
            {Lerp(start, location, t), LookRotation(forward + t * (location - start - 2.0f * forward))});
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

GPSCoordinates CalculateRelativeCoordinates(const GPSCoordinates& pose, const GPSCoordinates& user,
                                            const GPSCoordinates& offset) {
    // A heading of -90 becomes 270; with an offset heading of 180 the result below is 450 - 360 =
    // 90.
    const double heading = pose.heading < 0 ? pose.heading + 360 : pose.heading;
    // If `offset` lies 5 metres due north of `user` and the pose's heading is 90, the result lies
    // 5 metres due east of `pose`.
    GPSCoordinates result = GPSCoordinates::GetDestinationCoordinate(pose.latitude(), pose.longitude(),
                                                                     GPSCoordinates::Distance(user, offset),
                                                                     heading + GPSCoordinates::Bearing(user, offset));
    result.altitude = offset.altitude - user.altitude + pose.altitude;
    result.heading = std::fmod(heading + offset.heading, 360);
    return result;
}

std::vector<std::string> FilterBySubstring(std::vector<std::string> locations, std::string_view filterKey,
                                           const std::vector<std::string>& ignoreKeys) {
    std::erase_if(locations, [&](const std::string& entry) {
        return !Contains(entry, filterKey) || ShouldIgnore(ignoreKeys, entry);
    });
    return locations;
}

bool ShouldIgnore(const std::vector<std::string>& keys, std::string_view str) {
    return std::ranges::any_of(keys, [str](const std::string& key) { return Contains(str, key); });
}

}  // namespace Templates::Shared::SharedTemplateTools

#pragma once

#include "ar/OrvaneARMain.h"
#include "ar/location/GPSCoordinates.h"
#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace Templates::Shared {

/// How a location's mesh is drawn: as it was loaded, as an invisible occluder, or not at all.
enum class MeshVisualizationMode { Textured, Occlusion, None };

namespace SharedTemplateTools {

inline constexpr std::string_view TemplatesRootSceneObjectName = "Templates";
inline constexpr std::string_view PrefabsFolder = "Prefabs";
inline constexpr float ARSessionTimeout = 10;

/// The object tree "Prefabs/" + `prefabName`. Throws `NullReferenceError` when the name or the tree is missing.
Asset<Prefab> LoadResourcesPrefab(const std::string& prefabName);

/// Waits for as long as it takes, so `failureCallback` is never called.
Task WaitForARSession(Ref<OrvaneARMain> orvaneARMain, Utils::FailureCallbackDelegate failureCallback);

/// Puts a copy of `uiCamera` on `camera`, and on top of its stack.
void SetupUICam(Ref<Camera> camera, const Asset<Prefab>& uiCamera);

/// That of the running template; empty when none runs.
Ref<OrvaneARMain> FindOrvaneARMain();

Task ScaleFromTo(Ref<SceneObject> scaleObject, Vec3 fromScale, Vec3 toScale, float duration);

/// Turns the object towards `location` as it goes, and stops one frame's share short of it.
Task MoveTo(Ref<SceneObject> moveObject, Vec3 location, float duration);

/// The point that lies from `pose`, turned by its heading, as `offset` lies from `user`.
GPSCoordinates CalculateRelativeCoordinates(const GPSCoordinates& pose, const GPSCoordinates& user,
                                            const GPSCoordinates& offset);

/// The entries that contain `filterKey` and none of `ignoreKeys`, in order.
std::vector<std::string> FilterBySubstring(std::vector<std::string> locations, std::string_view filterKey,
                                           const std::vector<std::string>& ignoreKeys = {});
bool ShouldIgnore(const std::vector<std::string>& keys, std::string_view str);

}  // namespace SharedTemplateTools
}  // namespace Templates::Shared

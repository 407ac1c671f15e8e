/*
 * Builds each scene as an object tree below the root of the running scene, at once in Load or
 * later through a queue that LoadAsync fills and FinishLoads works off.
 */
#include "engine/content/SceneLoader.h"

#include <algorithm>

#include "engine/content/AppArchive.h"
#include "engine/content/Prefab.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

std::string FileOf(const std::string& scene) {
    return "Scenes/" + scene + ".json";
}

}  // namespace

void SceneLoader::Load(const std::string& scene) {
    const std::optional<Json> document = Global<AppArchive>().ReadJson(FileOf(scene));
    if (!document) throw ContentError(FileOf(scene) + ": there is no such file");

    SceneObject& root = Prefab(*document, FileOf(scene)).Build(Global<Scene>().Root());
    _loaded.push_back(scene);
    if (_active.empty()) _active = scene;
    // Comes last, so that what wakes here already finds the scene listed and, if none was active
    // before, active.
    root.SetActive(true);
}

std::shared_ptr<const SceneLoader::Operation> SceneLoader::LoadAsync(const std::string& scene) {
    if (!Global<AppArchive>().Contains(FileOf(scene))) return nullptr;
    return _pending.emplace_back(std::make_shared<Operation>(Operation{scene}));
}

void SceneLoader::SetActiveScene(const std::string& scene) {
    if (std::ranges::find(_loaded, scene) == _loaded.end())
        throw ArgumentError("The scene '" + scene + "' is not loaded");
    _active = scene;
}

void SceneLoader::FinishLoads() {
    // The queue is emptied first: a load requested while these run goes into a new one and waits
    // for the next call.
    for (const auto& operation : std::exchange(_pending, {})) {
        Guarded("loading a scene", [&] { Load(operation->scene); });
        operation->isDone = true;
    }
}

}  // namespace Engine

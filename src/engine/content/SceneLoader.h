#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Loads the object trees below content/Scenes, each beside those already there. None is ever unloaded, so every
/// object survives a load. Reached as `Global<SceneLoader>()`.
class SceneLoader {
public:
    struct Operation {
        std::string scene;
        bool isDone = false;
    };

    /// Throws `ContentError` when the scene is missing or broken.
    void Load(const std::string& scene);

    /// Loads at the start of the next frame, logging any error. Null when there is no such scene.
    std::shared_ptr<const Operation> LoadAsync(const std::string& scene);

    /// The first scene loaded, until another loaded one is chosen.
    const std::string& ActiveScene() const { return _active; }
    void SetActiveScene(const std::string& scene);

    /// Called by the runtime.
    void FinishLoads();

private:
    std::vector<std::shared_ptr<Operation>> _pending;
    std::vector<std::string> _loaded;
    std::string _active;
};

}  // namespace Engine

#pragma once

#include "shell/Prelude.h"

namespace Main::Scripts {

/// In the boot scene: loads the main scene beside it, then hides the spinner.
class LoadBootStrap final : public Component {
public:
    static constexpr std::string_view TAG = "LoadBootStrap";
    static constexpr char MainScene[] = "Main";

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Start() override;
    Task LoadAdditiveSceneCoroutine();

    Ref<SceneObject> _loadSpinner;
    Ref<SceneObject> _canvas;
};

/// In the main scene: tells the host that the module is listening.
class MainBootStrap final : public Component {
public:
    static constexpr std::string_view TAG = "MainBootStrap";
    static constexpr std::string_view NATIVE_COMMUNICATION_BRIDGE_LUDRA_READY = "ludra_ready";

private:
    void Awake() override;
    void Start() override;
    Task AnnounceReadiness();
};

}  // namespace Main::Scripts

/*
 * Brings the module up in two steps, one component for each. The first loads the main scene in a
 * task, makes it the active scene and only then hides its own objects. The second waits for the
 * end of its first frame and sends the ready message over the native bridge.
 */
#include "shell/BootStrap.h"

#include "bridges/messages/NativeCommunicationBridge.h"
#include "engine/content/SceneLoader.h"
#include "engine/platform/Clock.h"

namespace Main::Scripts {

void LoadBootStrap::Describe(Fields& fields) {
    fields("_loadSpinner", _loadSpinner);
    fields("_canvas", _canvas);
}

void LoadBootStrap::Awake() {
    Log::Info("[{}] Awake", TAG);
    Utils::CheckObject(_loadSpinner, "_loadSpinner");
    Utils::CheckObject(_canvas, "_canvas");
}

void LoadBootStrap::Start() {
    Log::Info("[{}] Start", TAG);
    StartTask(LoadAdditiveSceneCoroutine());
}

Task LoadBootStrap::LoadAdditiveSceneCoroutine() {
    Log::Info("[{}] LoadAdditiveSceneCoroutine", TAG);
    co_await EndOfFrame();

    const Stopwatch stopwatch;
    const auto load = Global<SceneLoader>().LoadAsync(MainScene);
    // An empty handle ends the wait as well, since it has no isDone to read.
    co_await Until([&] { return !load || load->isDone; });
    Log::Info("[{}] LoadAdditiveSceneCoroutine: >>> Main scene load time: {} ms <<<", TAG,
              ToText(stopwatch.ElapsedMilliseconds()));

    // The spinner and canvas go last, so that they stay up until the main scene is active.
    Global<SceneLoader>().SetActiveScene(MainScene);
    _loadSpinner->SetActive(false);
    _canvas->SetActive(false);
}

void MainBootStrap::Awake() {
    Log::Info("[{}] Awake", TAG);
}

void MainBootStrap::Start() {
    Log::Info("[{}] Start", TAG);
    StartTask(AnnounceReadiness());
}

/// By the end of the frame the whole scene has started, so the host's first request finds its handler.
Task MainBootStrap::AnnounceReadiness() {
    co_await EndOfFrame();
    Orvane::Native::NativeCommunicationBridge::Instance()->SendMessageToNative(NATIVE_COMMUNICATION_BRIDGE_LUDRA_READY);
}

}  // namespace Main::Scripts

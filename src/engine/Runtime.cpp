/*
 * Runs the engine frame by frame: it sets up the process-wide state, takes in what the host has
 * said, and moves devices, scene, tasks and drawing on in a fixed order. Host calls and pause or
 * focus changes wait in two inboxes behind one mutex until RunFrame empties them. A pause takes
 * effect as the notices are delivered; the rest of that frame is skipped, and host calls stay
 * queued until the app resumes.
 */
#include "engine/Runtime.h"

#include "engine/RegisterTypes.h"
#include "engine/animation/Animator.h"
#include "engine/content/AppArchive.h"
#include "engine/content/Codecs.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Links.h"
#include "engine/platform/SoundOutput.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/ThreadPool.h"
#include "engine/ui/UiInput.h"
#include "engine/xr/ARSystem.h"

namespace Engine {
namespace {

struct RunningOn {
    const Platform* platform = nullptr;
};

// Without the file, the layer names stay as they are.
void LoadLayerNames() {
    const std::string file = "Resources/Config/Layers.json";
    if (const std::optional<Json> document = Global<AppArchive>().ReadJson(file)) {
        ReadValue(JsonCursor(*document, ReadContext{ContentSettings, file}).Member("names"), Global<Layers>().names);
    }
}

template <class T>
std::vector<T> TakeAll(std::vector<T>& inbox, std::mutex& mutex) {
    const std::scoped_lock lock(mutex);
    // Swapping the list out keeps the lock short and lets handlers run without it. A handler that
    // posts again therefore cannot deadlock, and its new entry waits for the next time this inbox
    // is emptied.
    return std::exchange(inbox, {});
}

}  // namespace

const Platform& CurrentPlatform() {
    return *Global<RunningOn>().platform;
}

Runtime::Runtime(const Platform& platform, std::uint64_t seed)
    : _platform(platform), _startTime(platform.clock->Monotonic()) {
    // CurrentPlatform dereferences this pointer, so it is set before the rest of the setup runs.
    Global<RunningOn>().platform = &platform;
    Random::Seed(seed);
    RegisterTypes(Global<TypeRegistry>());
    LoadLayerNames();
}

Runtime::~Runtime() {
    // The members, _globals among them, are destroyed after this body, so the scene is cleared
    // while the other globals still exist.
    Global<Scene>().Clear();
}

void Runtime::RunFrame() {
    Scene& scene = Global<Scene>();
    Scheduler& tasks = Global<Scheduler>();
    ++Global<GameClock>().frame;

    DeliverNotices();
    // A resume is itself a notice, so this test must follow the delivery, or a paused app would
    // never wake.
    if (_paused) return;
    DeliverHostCalls();
    DeliverDeepLinks();
    scene.RunDeferredDestroys();

    AdvanceDevices();
    Global<HttpClient>().Poll();
    Global<SceneLoader>().FinishLoads();

    scene.StartNewComponents();
    RunFixedSteps();
    Global<UiInput>().Process();
    scene.Update();
    tasks.Resume(TaskPhase::AfterUpdate);
    // Animators and particles advance after the updates and resumed tasks, so a parameter set
    // there already shows in the frame drawn below.
    Animator::AdvanceAll();
    ParticleSystem::AdvanceAll();

    Global<Graphics>().DrawRequestedFrame();

    tasks.Resume(TaskPhase::EndOfFrame);
    scene.RunDeferredDestroys();
    scene.FreeDestroyed();
}

void Runtime::SendToObject(std::string objectName, std::string method, std::string argument) {
    const std::scoped_lock lock(_inboxMutex);
    _hostCalls.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void Runtime::SetPaused(bool paused) {
    Post(paused ? Notice::Paused : Notice::Resumed);
}

void Runtime::SetFocused(bool focused) {
    Post(focused ? Notice::FocusGained : Notice::FocusLost);
}

bool Runtime::IsBusy() const {
    return Global<HttpClient>().IsBusy() || Global<ThreadPool>().IsBusy();
}

void Runtime::Post(Notice notice) {
    const std::scoped_lock lock(_inboxMutex);
    _notices.push_back(notice);
}

void Runtime::DeliverNotices() {
    for (const Notice notice : TakeAll(_notices, _inboxMutex)) {
        if (notice == Notice::Paused || notice == Notice::Resumed) {
            const bool paused = notice == Notice::Paused;
            _platform.sound->SetPaused(paused);
            // The scene hears of real changes only: Paused, Paused, Resumed in one batch gives it
            // two calls, though the sound output is told three times.
            if (std::exchange(_paused, paused) != paused) Global<Scene>().NotifyPause(paused);
        } else {
            const bool focused = notice == Notice::FocusGained;
            if (std::exchange(_focused, focused) != focused) Global<Scene>().NotifyFocus(focused);
        }
    }
}

void Runtime::DeliverHostCalls() {
    for (const HostCall& call : TakeAll(_hostCalls, _inboxMutex)) {
        if (!Global<Scene>().DeliverHostCall(call.objectName, call.method, call.argument)) {
            Log::Warning("No object '{}' with a method '{}' is there to hear the host", call.objectName, call.method);
        }
    }
}

void Runtime::DeliverDeepLinks() {
    while (const std::optional<std::string> link = _platform.links->PollDeepLink()) {
        Guarded("a deep link's listener", [&] { Global<DeepLinks>().activated(*link); });
    }
}

void Runtime::AdvanceDevices() {
    // Game time counts from the constructor's clock reading: a start at 10 s and a reading of 12.5
    // s give 2.5.
    Global<GameClock>().Advance(std::chrono::duration<double>(_platform.clock->Monotonic() - _startTime).count());
    Global<Input>().Advance(*_platform.input);
    Global<ARSystem>().Advance(*_platform.ar);
}

void Runtime::RunFixedSteps() {
    // One frame may owe several fixed steps or none, and contacts are reported after each step
    // rather than once a frame.
    while (Global<GameClock>().TakeFixedStep()) {
        Global<Scene>().FixedUpdate();
        Physics::ReportTriggerContacts();
    }
}

}  // namespace Engine

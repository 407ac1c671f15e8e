/*
 * Carries a component through its stages and reports errors from its hooks. Callers change a flag
 * or the owner's activity first and then call Synchronize, which compares that state with _stage
 * and _running and calls the hooks now due. Tasks are started only on an active owner and are
 * stopped when Synchronize finds it inactive.
 */
#include "engine/scene/Component.h"

#include "engine/core/Errors.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_stage != Stage::Asleep) Synchronize();
}

TaskHandle Component::StartTask(Task task) {
    if (!IsAlive()) return {};
    if (!_owner->IsActive()) {
        Log::Warning("{} cannot start a task while '{}' is inactive", TypeName(typeid(*this)), _owner->Name());
        return {};
    }
    _hasTasks = true;
    return Global<Scheduler>().Start(std::move(task), *this);
}

void Component::StopAllTasks() {
    if (std::exchange(_hasTasks, false)) Global<Scheduler>().StopAllOf(*this);
}

void Component::Synchronize() {
    if (!_owner->IsActive()) {
        StopAllTasks();
    } else if (_stage == Stage::Asleep && !_dying) {
        _stage = Stage::Waking;
        if (!Call("Awake", [this] { Awake(); })) _enabled = false;
        _stage = Stage::Awake;
    }

    // While the stage is Waking this is false, so a SetEnabled call inside Awake only stores the
    // flag; OnEnable is decided here once Awake has returned.
    const bool shouldRun = _stage >= Stage::Awake && _enabled && !_dying && _owner->IsActive();
    if (shouldRun == _running) return;
    _running = shouldRun;
    if (shouldRun) {
        if (_stage != Stage::Started) Global<Scene>().ScheduleStart(*this);
        Call("OnEnable", [this] { OnEnable(); });
    } else {
        Call("OnDisable", [this] { OnDisable(); });
    }
}

void Component::RunDestroyHook() {
    if (std::exchange(_destroyHookRan, true) || _stage == Stage::Asleep) return;
    Call("OnDestroy", [this] { OnDestroy(); });
}

void Component::ReportError(const char* hook) const {
    LogCaughtError(fmt::format("{}.{} of '{}'", TypeName(typeid(*this)), hook, _owner->Name()));
}

}  // namespace Engine

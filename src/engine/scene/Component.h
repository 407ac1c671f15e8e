#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Describable.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Scheduler.h"

namespace Engine {

class SceneObject;

/// A behaviour of a scene object, which owns it.
///
/// Its life is `Awake`, `OnEnable`, `Start`, the updates, `OnDisable`, `OnDestroy`. An error that leaves a hook is
/// logged and ends only that call; one in `Awake` also disables the component. Any hook may destroy anything:
/// memory goes only at the end of the frame, so `this` outlives its own destruction.
class Component : public Object, public Describable {
public:
    /// A type that hides this with true cannot be added to an object twice.
    static constexpr bool OnePerObject = false;

    SceneObject& Owner() const { return *_owner; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Runs `task` at once up to its first wait. It ends when it is stopped, when this component is destroyed and
    /// when its object goes inactive; on an inactive object it does not begin.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

private:
    friend class Scene;
    friend class SceneObject;

    /// Lower goes first, in waking, starting and updating; age decides between equals.
    virtual int ExecutionOrder() const { return 0; }

    /// When the object is first active, enabled or not. Every reference of its tree is set by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    // A component that has no use for an update takes itself off that list with the first call.
    virtual void FixedUpdate() { _wantsFixedUpdate = false; }
    virtual void Update() { _wantsUpdate = false; }
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    /// A string that the host addressed to this object. Returns whether `method` is one of this component's.
    virtual bool OnHostCall(std::string_view /*method*/, const std::string& /*argument*/) { return false; }

    enum class Stage : std::uint8_t { Asleep, Waking, Awake, Started };

    /// Calls whichever of the waking, enabling and disabling hooks the flags now ask for.
    void Synchronize();
    void RunDestroyHook();

    template <class Hook>
    bool Call(const char* name, Hook&& hook) {
        try {
            hook();
            return true;
        } catch (...) {
            ReportError(name);
            return false;
        }
    }
    void ReportError(const char* hook) const;

    SceneObject* _owner = nullptr;
    std::uint64_t _age = 0;
    Stage _stage = Stage::Asleep;
    bool _enabled = true;
    bool _running = false;
    bool _wantsUpdate = true;
    bool _wantsFixedUpdate = true;
    bool _hasTasks = false;
    bool _dying = false;
    bool _destroyHookRan = false;
};

}  // namespace Engine

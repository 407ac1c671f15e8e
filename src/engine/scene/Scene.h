#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Owns every object of every loaded scene file, and calls their components' hooks. Game code uses the free
/// functions below it; the runtime calls the steps.
class Scene {
public:
    Scene();

    /// The nameless parent of the top-level objects.
    SceneObject& Root() { return _root; }

    /// A switched-off object, so that its tree can be built before any of it wakes.
    SceneObject& CreateInactive(std::string name, SceneObject& parent);

    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void DestroyLater(Ref<Object> target, float delay);

    std::size_t ObjectCount() const { return _objectCount; }

    // The steps of a frame.

    /// Returns whether an active object of that name had a component with that method.
    bool DeliverHostCall(std::string_view objectName, std::string_view method, const std::string& argument);
    void NotifyPause(bool paused);
    void NotifyFocus(bool hasFocus);
    void StartNewComponents();
    void FixedUpdate();
    void Update();
    void RunDeferredDestroys();
    void FreeDestroyed();

    /// Destroys every object, oldest first, as the runtime ends.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    /// The components whose hooks are about to be called, safe from what those hooks do to the tree.
    /// Batches nest, and share one stack so that they need not allocate.
    class Batch {
    public:
        Batch() : _stack(Global<Scene>()._batchStack), _first(_stack.size()) {}
        ~Batch() { _stack.resize(_first); }

        /// To append to.
        std::vector<Component*>& Components() { return _stack; }
        void SortByExecutionOrder();

        template <class Visit>
        void ForEach(Visit&& visit) {
            for (std::size_t i = _first, end = _stack.size(); i < end; ++i) visit(*_stack[i]);
        }

    private:
        std::vector<Component*>& _stack;
        std::size_t _first;
    };

    struct DeferredDestroy {
        Ref<Object> target;
        double time;
    };

    static bool RunsBefore(const Component* a, const Component* b);

    std::uint64_t NextAge() { return ++_lastAge; }
    void ScheduleStart(Component& component) { _toStart.push_back(&component); }

    template <class Hook>
    void Broadcast(const char* name, Hook hook);

    /// Returns whether any component of the tree still had hooks to run.
    bool RunDestroyHooks(SceneObject& tree);

    SceneObject _root{""};
    std::size_t _objectCount = 0;
    std::uint64_t _lastAge = 0;

    std::vector<Component*> _batchStack;
    std::vector<Component*> _toStart;
    std::vector<Component*> _updating;
    std::vector<Component*> _fixedUpdating;

    std::vector<DeferredDestroy> _deferred;
    std::vector<std::unique_ptr<Object>> _destroyed;
};

/// An empty, active object at `parent`'s pose, or at the top of the scene.
Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent = {});

/// Destroys an object with its tree, or a component: runs the disable and destroy hooks while all of it is still
/// usable, then ends its tasks and marks it destroyed. What is not alive is left alone.
void DestroyImmediate(Ref<Object> target);

/// As `DestroyImmediate`, at the end of this frame or of the one in which `delay` seconds have passed.
void Destroy(Ref<Object> target, float delay = 0);

/// The first active object of exactly that name.
Ref<SceneObject> FindObject(std::string_view name);
Ref<SceneObject> FindObjectWithTag(std::string_view tag);

/// The first `T` on an active object.
template <class T>
Ref<T> FindComponent() {
    return Global<Scene>().Root().GetComponentInChildren<T>();
}

}  // namespace Engine

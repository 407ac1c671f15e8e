/*
 * Runs the steps of a frame over the components and destroys objects in two phases. Enabled
 * components wait in _toStart until StartNewComponents moves them to the two update lists, which
 * it keeps in execution order. Destruction runs the hooks, expires the tree and parks its memory
 * in _destroyed. The lists and batches hold raw pointers, which stay valid only because that
 * memory lasts until FreeDestroyed, so FreeDestroyed must not run inside a hook.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"

namespace Engine {

Scene::Scene() {
    // The root has no parent from which to derive its activity, and no object below an inactive
    // root could become active.
    _root._active = true;
}

SceneObject& Scene::CreateInactive(std::string name, SceneObject& parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject& created = *object;
    // The member starts as true, and with that a later SetActive(true) would return early and
    // never wake the tree.
    created._activeSelf = false;
    parent.Adopt(std::move(object));
    ++_objectCount;
    return created;
}

bool Scene::RunDestroyHooks(SceneObject& tree) {
    Batch batch;
    bool anyLeft = false;
    tree.ForEach(Search::IncludeInactive, [&](SceneObject& object) {
        object._dying = true;
        for (const auto& component : object._components) {
            anyLeft |= !component->_destroyHookRan;
            component->_dying = true;
            batch.Components().push_back(component.get());
        }
    });
    // Three passes, so that the whole tree is disabled before the first OnDestroy, and tasks
    // started by either hook are still stopped. With _dying set, Synchronize can disable a
    // component but no longer wake or enable it.
    batch.ForEach([](Component& component) { component.Synchronize(); });
    batch.ForEach([](Component& component) { component.RunDestroyHook(); });
    batch.ForEach([](Component& component) { component.StopAllTasks(); });
    return anyLeft;
}

void Scene::DestroyNow(SceneObject& object) {
    if (object._dying) return;

    // A hook may add to the dying tree, or destroy an ancestor, which then finishes the job.
    while (object.IsAlive() && RunDestroyHooks(object)) continue;
    // Destroying an ancestor inside a hook has already expired this object and moved it out along
    // with that tree.
    if (!object.IsAlive()) return;

    object.ForEach(Search::IncludeInactive, [this](SceneObject& member) {
        for (const auto& component : member._components) component->Expire();
        member.Expire();
        member._active = false;
        --_objectCount;
    });
    _destroyed.push_back(object.LeaveParent());
}

void Scene::DestroyNow(Component& component) {
    // If the flag was already set, an outer call is destroying this component or its tree. This
    // call then only brings the remaining hooks forward and leaves the removal to the outer one.
    const bool isDyingAlready = std::exchange(component._dying, true);
    component.Synchronize();
    component.RunDestroyHook();
    if (isDyingAlready) return;

    component.StopAllTasks();
    component.Expire();
    auto& siblings = component._owner->_components;
    // Looked up after the hooks, since they may have added or removed siblings and moved the
    // place.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    _destroyed.push_back(std::move(*place));
    siblings.erase(place);
}

void Scene::DestroyLater(Ref<Object> target, float delay) {
    _deferred.push_back({target, Global<GameClock>().now + delay});
}

template <class Hook>
void Scene::Broadcast(const char* name, Hook hook) {
    Batch batch;
    _root.ForEach(Search::ActiveOnly, [&](SceneObject& object) {
        for (const auto& component : object._components) batch.Components().push_back(component.get());
    });
    batch.SortByExecutionOrder();
    batch.ForEach([&](Component& component) {
        // Checked at the moment of the call, because an earlier hook in the batch may have
        // disabled or destroyed this one.
        if (component._running) component.Call(name, [&] { hook(component); });
    });
}

bool Scene::DeliverHostCall(std::string_view objectName, std::string_view method, const std::string& argument) {
    const Ref<SceneObject> receiver = FindObject(objectName);
    if (!receiver) return false;

    Batch batch;
    for (const auto& component : receiver->_components) batch.Components().push_back(component.get());
    bool delivered = false;
    batch.ForEach([&](Component& component) {
        // Disabled components are asked as well, and the round goes on after one has accepted the
        // method.
        if (!component.IsAlive()) return;
        // A method that fails was there all the same.
        if (!component.Call("OnHostCall", [&] { delivered |= component.OnHostCall(method, argument); }))
            delivered = true;
    });
    return delivered;
}

void Scene::NotifyPause(bool paused) {
    Broadcast("OnApplicationPause", [paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyFocus(bool hasFocus) {
    Broadcast("OnApplicationFocus", [hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

bool Scene::RunsBefore(const Component* a, const Component* b) {
    // Order decides first: order 0 with age 7 runs before order 5 with age 2. Between equal
    // orders, age 3 runs before age 7.
    return std::pair(a->ExecutionOrder(), a->_age) < std::pair(b->ExecutionOrder(), b->_age);
}

void Scene::StartNewComponents() {
    if (_toStart.empty()) return;
    // A Start hook may enable further components, which land in _toStart. The loop repeats until
    // none are left, so they too start before this step ends.
    while (!_toStart.empty()) {
        Batch batch;
        std::ranges::sort(_toStart, RunsBefore);
        std::ranges::copy(_toStart, std::back_inserter(batch.Components()));
        _toStart.clear();
        batch.ForEach([this](Component& component) {
            // One that was disabled meanwhile is scheduled again when it is next enabled.
            if (!component._running || component._stage == Component::Stage::Started) return;
            // Set before the hook runs. A component that was disabled and enabled again before
            // this step is in the batch twice, and the second entry must find it started.
            component._stage = Component::Stage::Started;
            _updating.push_back(&component);
            _fixedUpdating.push_back(&component);
            component.Call("Start", [&] { component.Start(); });
        });
    }
    // New entries were appended at the end, so a list needs sorting only when one of them belongs
    // further forward.
    for (auto* list : {&_updating, &_fixedUpdating}) {
        if (!std::ranges::is_sorted(*list, RunsBefore)) std::ranges::sort(*list, RunsBefore);
    }
}

void Scene::FixedUpdate() {
    bool anyIdle = false;
    for (std::size_t i = 0; i < _fixedUpdating.size(); ++i) {
        Component* const component = _fixedUpdating[i];
        if (i + PrefetchAhead < _fixedUpdating.size()) Prefetch(_fixedUpdating[i + PrefetchAhead]);
        // A component disabled or destroyed earlier in this loop is still listed, but no longer
        // running.
        if (component->_running) component->Call("FixedUpdate", [component] { component->FixedUpdate(); });
        anyIdle |= !component->_wantsFixedUpdate;
    }
    // The base FixedUpdate clears the flag, so a component without its own version is called once
    // and then dropped. Removal waits for the end of the loop to keep the indices steady.
    if (anyIdle)
        std::erase_if(_fixedUpdating, [](const Component* component) { return !component->_wantsFixedUpdate; });
}

void Scene::Update() {
    bool anyIdle = false;
    for (std::size_t i = 0; i < _updating.size(); ++i) {
        Component* const component = _updating[i];
        if (i + PrefetchAhead < _updating.size()) Prefetch(_updating[i + PrefetchAhead]);
        if (component->_running) component->Call("Update", [component] { component->Update(); });
        anyIdle |= !component->_wantsUpdate;
    }
    if (anyIdle) std::erase_if(_updating, [](const Component* component) { return !component->_wantsUpdate; });
}

void Scene::RunDeferredDestroys() {
    // By index: a destroy hook may defer more, and those go in this same step.
    for (std::size_t i = 0; i < _deferred.size(); ++i) {
        // The target is passed by value, so the call keeps its own reference when a hook's
        // DestroyLater makes _deferred reallocate. With now at 10 and a delay of 2.5, the entry is
        // due from 12.5 on.
        if (_deferred[i].time <= Global<GameClock>().now) DestroyImmediate(_deferred[i].target);
    }
    // Judged by the target and not by the time, which also drops entries whose target was
    // destroyed in another way.
    std::erase_if(_deferred, [](const DeferredDestroy& entry) { return !entry.target; });
}

void Scene::FreeDestroyed() {
    while (!_destroyed.empty()) {
        // Expired components must leave the lists before their memory goes, or the next step would
        // follow dangling pointers.
        for (auto* list : {&_toStart, &_updating, &_fixedUpdating}) {
            std::erase_if(*list, [](const Component* component) { return !component->IsAlive(); });
        }
        // Taken out first: a destructor may destroy more.
        std::exchange(_destroyed, {}).clear();
    }
}

void Scene::Clear() {
    // Destroy hooks and destructors may create new top-level objects, so one pass need not empty
    // the root.
    while (!_root._children.empty()) {
        for (const Ref<SceneObject>& object : _root.Children()) DestroyImmediate(object);
        FreeDestroyed();
    }
}

void Scene::Batch::SortByExecutionOrder() {
    // An insertion sort: stable, allocates nothing, and nearly all components have the same order.
    const auto first = _stack.begin() + static_cast<std::ptrdiff_t>(_first);
    for (auto next = first; next != _stack.end(); ++next) {
        const int order = (*next)->ExecutionOrder();
        auto place = next;
        while (place != first && place[-1]->ExecutionOrder() > order) --place;
        // Moves the component into its place and shifts those between by one. Orders 0, 5, 0
        // become 0, 0, 5: the last passes the 5 and stops behind the equal 0.
        std::rotate(place, next, next + 1);
    }
}

Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent) {
    Scene& scene = Global<Scene>();
    SceneObject& object = scene.CreateInactive(std::move(name), parent.IsNull() ? scene.Root() : *parent);
    object.SetActive(true);
    return object;
}

void DestroyImmediate(Ref<Object> target) {
    if (auto* object = dynamic_cast<SceneObject*>(target.Get())) Global<Scene>().DestroyNow(*object);
    if (auto* component = dynamic_cast<Component*>(target.Get())) Global<Scene>().DestroyNow(*component);
}

void Destroy(Ref<Object> target, float delay) {
    if (target) Global<Scene>().DestroyLater(target, delay);
}

Ref<SceneObject> FindObject(std::string_view name) {
    SceneObject& root = Global<Scene>().Root();
    return root.FindFirst(Search::ActiveOnly,
                          [&](SceneObject& object) { return &object != &root && object.Name() == name; });
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag) {
    if (tag.empty()) return {};
    return Global<Scene>().Root().FindFirst(Search::ActiveOnly,
                                            [&](SceneObject& object) { return object.Tag() == tag; });
}

}  // namespace Engine

/*
 * Keeps the tree of objects, its ownership and the activity that flows down it. A parent owns its
 * children, so moving one means taking its pointer out with LeaveParent and handing it to Adopt.
 * Changes of activity go through RefreshActivity, which updates the flags of the affected tree and
 * then lets each collected component synchronize itself.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Global.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace Engine {

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) ThrowIndexError("the list of layers", layer, Layers::Count);
    _layer = layer;
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf || !IsAlive()) return;
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (_dying) return;
    SceneObject& target = parent.IsNull() ? Global<Scene>().Root() : *parent;
    if (target.IsWithin(*this)) {
        throw InvalidOperationError(fmt::format("'{}' cannot become a child of its own '{}'", _name, target._name));
    }

    // Read before the move, while the old ancestors still determine the world pose and scale.
    const Pose pose = GetPose();
    const Vec3 scale = Scale();
    target.Adopt(LeaveParent());
    if (keep == Keep::WorldPose) {
        SetPose(pose);
        const Vec3 inherited = target.Scale();
        // A world scale of 2 under a parent scaled by 4 needs a local scale of 0.5. If the
        // parent's scale is zero on one axis, the division is impossible and the local scale stays
        // as it was.
        if (inherited.x != 0 && inherited.y != 0 && inherited.z != 0) SetLocalScale(scale / inherited);
    }
    RefreshActivity();
}

SceneObject& SceneObject::Child(int index) const {
    return *At(_children, index, "the object's children");
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
    return FindFirst(Search::IncludeInactive,
                     [&](SceneObject& object) { return &object != this && object._name == name; });
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) ThrowNullReference(typeid(this), true);
    Component& attached = *_components.emplace_back(std::move(component));
    attached._owner = this;
    attached._age = Global<Scene>().NextAge();
    // On an inactive object the component stays asleep until RefreshActivity reaches it.
    if (_active) attached.Synchronize();
    return attached;
}

void SceneObject::RefuseSecond(const std::type_info& componentType) const {
    throw InvalidOperationError(fmt::format("'{}' already has a {}", _name, TypeName(componentType)));
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->InvalidateMatrix();
    _children.push_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Ownership is taken before the erase, which would otherwise delete this object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::RefreshActivity() {
    // Reads the parent's flag, so it is meant for objects below the root and needs the parent to
    // be up to date.
    const bool active = _activeSelf && _parent->_active;
    if (active == _active) return;

    // Every flag is set before any hook runs, so a hook sees the whole tree in its new state.
    Scene::Batch batch;
    SpreadActivity(active, batch.Components());
    if (active) batch.SortByExecutionOrder();
    batch.ForEach([](Component& component) { component.Synchronize(); });
}

void SceneObject::SpreadActivity(bool active, std::vector<Component*>& affected) {
    _active = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) {
        // A child that is itself switched off is inactive either way, so its whole tree can be
        // passed over.
        if (child->_activeSelf) child->SpreadActivity(active, affected);
    }
}

}  // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Which objects a search looks at.
enum class Search { ActiveOnly, IncludeInactive };

/// A named place in the scene: it has a pose relative to its parent, and owns its children and its components.
/// Made by `CreateObject` or `Instantiate`, ended by `Destroy` or `DestroyImmediate`.
class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// From 0 to 31; see `Layers`.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// Whether this object and all its ancestors are switched on.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);

    // The tree.

    enum class Keep { WorldPose, LocalPose };

    /// Empty at the top of the scene.
    Ref<SceneObject> Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Makes this the last child of `parent`, or of the scene when that is empty.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);

    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;

    /// The first descendant of that name, depth first, active or not.
    Ref<SceneObject> Find(std::string_view name);
    /// Whether `ancestor` is this object or one above it.
    bool IsWithin(const SceneObject& ancestor) const;

    /// The first object for which `accept` holds: this one, then each child's tree. `accept` leaves the tree alone.
    template <class Accept>
    SceneObject* FindFirst(Search search, Accept&& accept) {
        if (search == Search::ActiveOnly && !_active) return nullptr;
        if (accept(*this)) return this;
        for (const auto& child : _children) {
            if (SceneObject* found = child->FindFirst(search, accept)) return found;
        }
        return nullptr;
    }

    /// Visits this object, then each child's tree. `visit` leaves the tree alone.
    template <class Visit>
    void ForEach(Search search, Visit&& visit) {
        FindFirst(search, [&](SceneObject& object) { return visit(object), false; });
    }

    // Components. `T` may be a base class or an interface.

    /// On an active object the component wakes before this returns.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        if (T::OnePerObject && GetComponent<T>()) RefuseSecond(typeid(T));
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* TryGetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetComponent() const {
        return TryGetComponent<T>();
    }

    /// Looks at this object first, then at its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        T* found = nullptr;
        for (auto* object = this; object && !found; object = object->_parent) found = object->TryGetComponent<T>();
        return found;
    }

    /// Looks at this object first, then at its descendants.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) {
        T* found = nullptr;
        FindFirst(search, [&](SceneObject& object) { return (found = object.TryGetComponent<T>()) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        ForEach(search, [&](SceneObject& object) {
            for (const auto& component : object._components) {
                if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
            }
        });
        return found;
    }

    // The pose. What is not called local is in world space.

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// The scales of this object and its ancestors, multiplied; exact unless a rotation skews them.
    Vec3 Scale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    Pose GetPose() const { return {Position(), Rotation()}; }
    void SetPose(const Pose& pose);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    /// Turns the forward direction to `point`, unless the object stands on it.
    void LookAt(const Vec3& point, const Vec3& up = Axis::Up);

    const Mat4& LocalToWorld() const {
        if (_matrixIsStale) RefreshMatrix();
        return _localToWorld;
    }
    Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

private:
    friend class Scene;

    [[noreturn]] void RefuseSecond(const std::type_info& componentType) const;

    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();

    void RefreshActivity();
    void SpreadActivity(bool active, std::vector<Component*>& affected);

    void InvalidateMatrix();
    void RefreshMatrix() const;

    // What a frame touches comes first.
    SceneObject* _parent = nullptr;
    /// Below a stale matrix all are stale.
    mutable bool _matrixIsStale = true;
    /// False only while every child's matrix is stale, which saves a move from visiting them.
    mutable bool _hasFreshChild = false;
    bool _activeSelf = true;
    bool _active = false;
    bool _dying = false;
    int _layer = 0;
    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};

    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

}  // namespace Engine

/*
 * Turns a parsed tree into live objects. Instantiate goes through MakeClone to Prefab::Build,
 * whose Builder creates the objects and then reads their fields; codecs that meet a reference or
 * an asset written in place meanwhile call back into it through the context's links. The root
 * comes out switched off, and the caller decides when to switch it on.
 */
#include <fmt/format.h>

#include "engine/content/Prefab.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// Makes one copy of a tree in two passes: first every object and component, then their fields, so that a
/// reference may point anywhere.
class Prefab::Builder final : public TreeLinks {
public:
    explicit Builder(const Prefab& prefab) : _prefab(prefab) {}

    SceneObject& Build(SceneObject& parent) {
        try {
            Create(_prefab._root, parent, NoParent);
            for (_current = 0; _current < _built.size(); ++_current) SetFields(_built[_current]);
        } catch (...) {
            if (!_built.empty()) DestroyImmediate(_built.front().object);
            throw;
        }
        return *_built.front().object;
    }

    SceneObject* Resolve(std::string_view path) const override {
        if (path.empty()) return _built[_current].object;
        // Widens the search one ancestor at a time. In a tree listed as A, B, C, D, with C under
        // B, and B and D under A, "#D" read in C searches entry 2, then 1 to 2, then 0 to 3, where
        // it is found.
        for (std::size_t scope = _current; scope != NoParent; scope = _built[scope].parent) {
            if (SceneObject* found = FindWithin(scope, _built[scope].end, path)) return found;
        }
        return nullptr;
    }

    std::shared_ptr<void>& SharedAsset(const Json& definition) const override {
        // Keyed by the definition's address within the prefab's kept fields, which is the same for
        // each copy built. The caller holds on to the slot while nested assets add theirs, which
        // works because an unordered_map does not move its elements.
        return _prefab._sharedAssets[&definition];
    }

private:
    static constexpr std::size_t NoParent = -1;

    /// Listed depth first, so an object's tree is the entries from its own up to `end`.
    struct Built {
        const Node* node;
        SceneObject* object;
        std::size_t parent;
        std::size_t end;
    };

    void Create(const Node& node, SceneObject& parent, std::size_t parentIndex) {
        SceneObject& object = Global<Scene>().CreateInactive(node.name, parent);
        const std::size_t index = _built.size();
        _built.push_back({&node, &object, parentIndex});

        const bool isRoot = parentIndex == NoParent;
        object.SetTag(node.tag);
        // The root does not take over the layer of the object it is put under: without one of its
        // own it gets 0.
        object.SetLayer(node.layer.value_or(isRoot ? 0 : parent.Layer()));
        object.SetLocalPosition(node.pose.position);
        object.SetLocalRotation(node.pose.rotation);
        object.SetLocalScale(node.scale);
        object.SetActive(node.active && !isRoot);

        // Attached in list order, since SetFields pairs data and components by index.
        for (const auto& data : node.components) object.Attach(CreateComponent(*data)).SetEnabled(data->enabled);
        for (const Node& child : node.children) Create(child, object, index);
        _built[index].end = _built.size();
    }

    static std::unique_ptr<Component> CreateComponent(const ComponentData& data) {
        std::unique_ptr<Describable> made = data.type->create();
        // Tested while the unique_ptr still owns the object, so that the throw frees it.
        if (!dynamic_cast<Component*>(made.get())) {
            throw ContentError(fmt::format("{}: {}: this type is not a component", data.source, data.type->name));
        }
        return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
    }

    void SetFields(const Built& built) const {
        for (std::size_t i = 0; i < built.node->components.size(); ++i) {
            const ComponentData& data = *built.node->components[i];
            const ReadContext context{ContentSettings, data.source, this};
            // Adds only the object's name to the way, as in "Bird.SkoviaBirdFlyer.RootBirdObject".
            // The context and this cursor are named variables because the cursors made from them
            // refer back to them.
            const JsonCursor owner(data.fields, context, built.node->name);
            Fields::Read(owner.Member(data.type->name, data.fields), *built.object->Components()[i]);
        }
    }

    SceneObject* FindWithin(std::size_t first, std::size_t end, std::string_view path) const {
        const auto slash = path.find('/');
        for (std::size_t i = first; i < end; ++i) {
            // A match on the first step is not final: if nothing below it fits the rest of the
            // path, the search goes on with later objects of that name.
            if (!_built[i].node->IsCalled(path.substr(0, slash))) continue;
            if (slash == std::string_view::npos) return _built[i].object;
            if (SceneObject* found = FindWithin(i + 1, _built[i].end, path.substr(slash + 1))) return found;
        }
        return nullptr;
    }

    const Prefab& _prefab;
    std::vector<Built> _built;
    std::size_t _current = 0;
};

namespace {

Ref<SceneObject> MakeClone(const Asset<Prefab>& prefab, const Pose* worldPose, Ref<SceneObject> parent) {
    if (!prefab) throw NullReferenceError("The object tree to instantiate is not set");

    SceneObject& clone = prefab->Build(parent.IsNull() ? Global<Scene>().Root() : *parent);
    clone.SetName(prefab->Name() + "(Clone)");
    if (worldPose) clone.SetPose(*worldPose);
    clone.SetActive(prefab->Root().active);
    return clone;
}

}  // namespace

SceneObject& Prefab::Build(SceneObject& parent) const {
    return Builder(*this).Build(parent);
}

Ref<SceneObject> Instantiate(const Asset<Prefab>& prefab, Ref<SceneObject> parent) {
    return MakeClone(prefab, nullptr, parent);
}

Ref<SceneObject> Instantiate(const Asset<Prefab>& prefab, const Pose& worldPose, Ref<SceneObject> parent) {
    return MakeClone(prefab, &worldPose, parent);
}

SceneObject& ReadReference(const JsonCursor& from) {
    const std::string_view text = from.AsString();
    // An asset read from its own file has a context without links, so its references can only be
    // null.
    if (!from.Context().links) from.Fail("only an object tree can refer to objects");
    if (!text.starts_with('#')) from.Fail(fmt::format("\"{}\" is not a reference like \"#Name\"", text));

    SceneObject* const object = from.Context().links->Resolve(text.substr(1));
    if (!object) from.Fail(fmt::format("the tree has no \"{}\"", text));
    return *object;
}

}  // namespace Engine

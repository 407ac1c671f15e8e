#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A stored object tree, parsed once. Every key of an object is optional:
///
///     { "name": "Bird", "tag": "", "layer": "Default", "active": true,
///       "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 1,
///       "components": { "SkoviaBirdFlyer": { "enabled": true, "RootBirdObject": "#Bird" } },
///       "children": [ { "prefab": "Prefabs/Pippet", "name": "Flying", "overrides": { "Beak": { "scale": 2 } } } ] }
///
/// An object with "prefab" starts as a copy of that tree: its own keys are laid over the copy's root, fields merged
/// and children appended, and "overrides" does the same to descendants, by name. An object without a layer takes
/// its parent's.
///
/// A reference is "#Name", "#Ancestor/Name", or "#" for the component's own object. The nearest match wins: the own
/// tree is searched first, then the parent's, and so on up to the root.
class Prefab {
public:
    struct ComponentData {
        const TypeInfo* type;
        Json fields;
        bool enabled = true;
        /// The files that wrote it, for errors.
        std::string source;
    };

    struct Node {
        std::string name;
        /// What the trees that it was copied from called it; their references still do.
        std::vector<std::string> formerNames;
        std::string tag;
        std::optional<int> layer;
        bool active = true;
        Pose pose;
        Vec3 scale{1};
        /// Shared with the tree that this one was copied from, until something is laid over them.
        std::vector<std::shared_ptr<const ComponentData>> components;
        std::vector<Node> children;

        bool IsCalled(std::string_view text) const;
    };

    /// `source` names the document in errors.
    Prefab(const Json& document, std::string_view source);
    static Asset<Prefab> LoadResource(std::string_view path);

    const std::string& Name() const { return _root.name; }
    const Node& Root() const { return _root; }

    /// Builds a copy with all its fields set and its root switched off, so that nothing has woken. Throws
    /// `ContentError`, and leaves nothing behind, when a field is wrong.
    SceneObject& Build(SceneObject& parent) const;

private:
    class Builder;

    Node _root;
    mutable std::unordered_map<const Json*, std::shared_ptr<void>> _sharedAssets;
};

/// A new copy of `prefab`, named after it with "(Clone)", at its stored pose relative to `parent`. It has woken
/// when this returns.
Ref<SceneObject> Instantiate(const Asset<Prefab>& prefab, Ref<SceneObject> parent = {});

/// The same, at `worldPose` before anything wakes.
Ref<SceneObject> Instantiate(const Asset<Prefab>& prefab, const Pose& worldPose, Ref<SceneObject> parent = {});

/// The object that the reference at `from` names.
SceneObject& ReadReference(const JsonCursor& from);

/// "#Name": that object of the same tree, or its component of this type.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const JsonCursor& from, Ref<T>& reference) {
        if (from.Value().IsNull()) {
            reference = nullptr;
        } else if constexpr (std::same_as<T, SceneObject>) {
            reference = ReadReference(from);
        } else {
            reference = ReadReference(from).GetComponent<T>();
            if (!reference) from.Fail('"' + from.AsString() + "\" has no " + TypeName(typeid(T)));
        }
    }
};

}  // namespace Engine

// Reading an object tree. PrefabBuilder.cpp makes its copies.

#include "engine/content/Prefab.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Codecs.h"

namespace Engine {
namespace {

using ComponentData = Prefab::ComponentData;
using Node = Prefab::Node;

// Declared ahead because overrides and children lead back to it.
void ReadNode(const JsonCursor& from, Node& node);

// Searches depth first and by current names only. A path may skip levels: "Wing/Tip" finds a Tip
// anywhere below a Wing, and when that Wing has none, the search goes on with the whole path below
// it and then in its siblings. Null when nothing fits.
Node* FindDescendant(Node& node, std::string_view path) {
    const auto slash = path.find('/');
    for (Node& child : node.children) {
        Node* found = nullptr;
        if (child.name == path) return &child;
        if (child.name == path.substr(0, slash)) found = FindDescendant(child, path.substr(slash + 1));
        if (!found) found = FindDescendant(child, path);
        if (found) return found;
    }
    return nullptr;
}

void LayOver(const JsonCursor& from, ComponentData& component) {
    const std::string_view source = from.Context().source;
    component.source = component.source.empty() ? source : fmt::format("{} over {}", source, component.source);
    for (const auto& [key, value] : from.AsObject()) {
        if (key == "enabled") ReadValue(from.Member(key, value), component.enabled);
    }
    component.fields.Merge(from.Value());
    // The merge brought "enabled" in as well. It has to go, since it is kept beside the fields and
    // ContentSettings rejects keys that a component does not describe.
    std::erase_if(component.fields.AsObject(), [](const Json::Member& field) { return field.first == "enabled"; });
}

void ReadComponent(const JsonCursor& from, std::string_view typeName, Node& node) {
    const TypeInfo* const type = Global<TypeRegistry>().Find(typeName);
    if (!type) from.Fail("there is no such component type");

    const auto original = std::ranges::find(node.components, type, &ComponentData::type);
    const bool isNew = original == node.components.end();
    // Changes are laid over a fresh copy, because the old data may be shared with the tree this
    // node was copied from. The copy takes the old one's place in the list, so a type occurs at
    // most once per object.
    const auto component = std::make_shared<ComponentData>(isNew ? ComponentData{type} : **original);
    LayOver(from, *component);
    (isNew ? node.components.emplace_back() : *original) = component;
}

void ReadOverrides(const JsonCursor& from, Node& node) {
    for (const auto& [path, patch] : from.AsObject()) {
        Node* const target = FindDescendant(node, path);
        if (!target) from.Member(path, patch).Fail("there is no object of that name to override");
        ReadNode(from.Member(path, patch), *target);
    }
}

void ReadKey(const JsonCursor& from, std::string_view key, Node& node) {
    if (key == "name") {
        // References inside a copied tree keep using the old name: a "Pippet" renamed "Flying" is
        // still found as "#Pippet".
        if (!node.name.empty()) node.formerNames.push_back(node.name);
        return ReadValue(from, node.name);
    }
    if (key == "tag") return ReadValue(from, node.tag);
    if (key == "active") return ReadValue(from, node.active);
    if (key == "position") return ReadValue(from, node.pose.position);
    if (key == "rotation") return ReadValue(from, node.pose.rotation);
    if (key == "scale") return ReadValue(from, node.scale);
    // Keys take effect in the order they are met, so overrides reach only the descendants that the
    // node has by then.
    if (key == "overrides") return ReadOverrides(from, node);

    if (key == "layer") {
        node.layer = ReadLayer(from);
    } else if (key == "components") {
        for (const auto& [type, fields] : from.AsObject()) ReadComponent(from.Member(type, fields), type, node);
    } else if (key == "children") {
        for (std::size_t i = 0; i < from.AsArray().size(); ++i) ReadNode(from.Element(i), node.children.emplace_back());
    } else if (key != "prefab") {
        from.Fail("an object has no such key");
    }
}

void ReadNode(const JsonCursor& from, Node& node) {
    Asset<Prefab> original;
    ReadValue(from.Member("prefab"), original);
    // Done ahead of all other keys, wherever "prefab" stands, because the copy replaces the whole
    // node, even one that an override points at.
    if (original) node = original->Root();

    for (const auto& [key, value] : from.AsObject()) ReadKey(from.Member(key, value), key, node);
}

}  // namespace

bool Prefab::Node::IsCalled(std::string_view text) const {
    return name == text || std::ranges::find(formerNames, text) != formerNames.end();
}

Prefab::Prefab(const Json& document, std::string_view source) {
    ReadNode(JsonCursor(document, ReadContext{ContentSettings, source}), _root);
}

Asset<Prefab> Prefab::LoadResource(std::string_view path) {
    const std::optional<Json> document = Resources::ReadJson(path);
    return document ? std::make_shared<Prefab>(*document, Resources::FileOf(path, ".json")) : nullptr;
}

}  // namespace Engine

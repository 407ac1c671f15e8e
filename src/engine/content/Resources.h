#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/core/Describable.h"
#include "engine/core/Global.h"

namespace Engine {

/// A piece of content that its users share: settings, an object tree, a material, a sound. In JSON it is its
/// resource path or, for a type with `Describe`, may be written out in place.
template <class T>
using Asset = std::shared_ptr<T>;

/// The assets below content/Resources, by path without extension: "Config/SkoviaExperienceData".
namespace Resources {

/// The archive path of a resource's file.
std::string FileOf(std::string_view path, std::string_view extension);

/// A resource's bytes, or its document; nothing when there is no such file. Neither is kept.
std::optional<std::string> ReadBytes(std::string_view path, std::string_view extension);
std::optional<Json> ReadJson(std::string_view path);

namespace Detail {

/// A type that is not a JSON object of its fields makes itself, or gives null when there is no such resource.
template <class T>
concept LoadsItself = requires(std::string_view path) {
    { T::LoadResource(path) } -> std::same_as<Asset<T>>;
};

template <class T>
struct Cache {
    std::map<std::string, Asset<T>, std::less<>> assets;
};

/// Marks a resource as being loaded, so that one that needs itself is an error and not an endless descent.
class Loading {
public:
    explicit Loading(std::string_view path);
    ~Loading();
};

Asset<Describable> CreateNamedType(const JsonCursor& name);

template <class T>
Asset<T> Create(const JsonCursor& from) {
    Asset<T> asset;
    if constexpr (std::derived_from<T, Describable>) {
        if (from.Value().Find(Fields::TypeKey)) {
            asset = std::dynamic_pointer_cast<T>(CreateNamedType(from.Member(Fields::TypeKey)));
            if (!asset) from.Member(Fields::TypeKey).Fail("this type does not belong here");
        }
    }
    if constexpr (std::is_default_constructible_v<T>) {
        if (!asset) asset = std::make_shared<T>();
    }
    if (!asset) from.Member(Fields::TypeKey).Fail("this field is required");
    Fields::Read(from, *asset);
    return asset;
}

}  // namespace Detail

/// A new `T` from the JSON object of its fields at `path`; null when there is none.
template <class T>
Asset<T> LoadDescribed(std::string_view path) {
    const std::optional<Json> document = ReadJson(path);
    if (!document) return nullptr;
    return Detail::Create<T>(JsonCursor(*document, ReadContext{ContentSettings, FileOf(path, ".json")}));
}

/// The asset at `path`, loaded once and then kept; null when there is none. Throws `ContentError` for a broken one.
template <class T>
Asset<T> Load(std::string_view path) {
    auto& assets = Global<Detail::Cache<T>>().assets;
    if (const auto known = assets.find(path); known != assets.end()) return known->second;

    const Detail::Loading loading(path);
    Asset<T> asset;
    if constexpr (Detail::LoadsItself<T>) {
        asset = T::LoadResource(path);
    } else {
        asset = LoadDescribed<T>(path);
    }
    if (asset) assets.emplace(path, asset);
    return asset;
}

}  // namespace Resources

template <class T>
struct Codec<Asset<T>> {
    static void Read(const JsonCursor& from, Asset<T>& asset) {
        if (from.Value().IsNull()) return asset.reset();
        if constexpr (Described<T>) {
            if (from.Value().IsObject()) return ReadInPlace(from, asset);
        }
        asset = Resources::Load<T>(from.AsString());
        if (!asset) from.Fail("there is no resource \"" + from.AsString() + '"');
    }

private:
    static void ReadInPlace(const JsonCursor& from, Asset<T>& asset) {
        std::shared_ptr<void> unshared;
        std::shared_ptr<void>& kept = from.Context().links ? from.Context().links->SharedAsset(from.Value()) : unshared;
        if (!kept) kept = Resources::Detail::Create<T>(from);
        asset = std::static_pointer_cast<T>(kept);
    }
};

}  // namespace Engine

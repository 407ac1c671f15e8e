#pragma once

#include "venue/Prelude.h"

namespace Orvane::PlatformV2::Manifest::JsonUtil {

/// How manifests and their asset records travel: compact, without null and default members, map keys in camel case.
inline constexpr JsonSettings Settings{.skipDefaults = true, .skipNulls = true, .camelCaseKeys = true};

/// Nothing for a blank text and for null. Throws `InvalidDataError` for one that is no `T`.
template <class T>
std::optional<T> FromJson(std::string_view json) {
    return Trim(json).empty() ? std::nullopt : FromJsonText<std::optional<T>>(json, Settings);
}

template <class T>
std::string ToJson(const T& obj) {
    return ToJsonText(obj, Settings);
}

/// Our texts are UTF-8 already.
template <class T>
std::string ToUtf8Bytes(const T& obj) {
    return ToJson(obj);
}

/// The text indented, or as it is when it is not JSON.
std::string Pretty(std::string_view json);

template <Described T>
std::string Pretty(const T& obj) {
    return WriteValue(obj, Settings).ToString(Json::Layout::Indented);
}

/// Nothing when the text is not JSON.
std::optional<Json> TryParse(std::string_view json);

}  // namespace Orvane::PlatformV2::Manifest::JsonUtil

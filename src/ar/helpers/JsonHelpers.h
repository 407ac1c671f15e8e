#pragma once

#include "ar/Prelude.h"

namespace Orvane::AR::JsonHelpers {

// The platform's offline answers leave their outer key unquoted, so all three accept that.
inline constexpr JsonSettings IgnoreSerializerSettings{
    .skipDefaults = true, .skipNulls = true, .syntax = Json::Syntax::UnquotedKeys};
inline constexpr JsonSettings IncludeSerializerSettings{.rejectUnknown = true, .syntax = Json::Syntax::UnquotedKeys};
inline constexpr JsonSettings DefaultSerializerSettings{.skipNulls = true, .syntax = Json::Syntax::UnquotedKeys};

/// Logs any error and then gives the empty text.
template <class T>
std::string ToJson(const T& fromObject, const JsonSettings& settings = {}) {
    std::string json;
    Guarded("JsonHelpers.ToJson", [&] { json = ToJsonText(fromObject, settings); });
    return json;
}

/// A new `T` for the empty text. Any failure is an `InvalidDataError`.
template <class T>
T ToObject(std::string_view json, const JsonSettings& settings = {}) {
    try {
        return json.empty() ? T{} : FromJsonText<T>(json, settings);
    } catch (const std::exception& error) {
        throw InvalidDataError(error.what());
    }
}

}  // namespace Orvane::AR::JsonHelpers

/*
 * Hands out a value as the kind the caller expects, or throws an error that tells its place, found
 * only then by climbing from cursor to parent, so a parent cursor must outlive those made from it.
 */
#include "engine/content/JsonCursor.h"

#include <fmt/format.h>

namespace Engine {

bool JsonSettings::Skips(const Json& value) const {
    // Null counts among the defaults, so either setting passes over it.
    if (value.IsNull()) return skipNulls || skipDefaults;
    return skipDefaults && (value == Json(false) || value == Json(0));
}

const std::string& JsonCursor::AsString() const {
    if (!_value.IsString()) FailExpecting("a text");
    return _value.AsString();
}

const Json::Array& JsonCursor::AsArray() const {
    if (!_value.IsArray()) FailExpecting("a list");
    return _value.AsArray();
}

const Json::Members& JsonCursor::AsObject() const {
    if (!_value.IsObject()) FailExpecting("an object");
    return _value.AsObject();
}

void JsonCursor::Fail(std::string_view why) const {
    std::string message;
    for (const std::string& place : {std::string(_context.source), Way()}) {
        if (!place.empty()) message += place + ": ";
    }
    throw ContentError(message.append(why));
}

void JsonCursor::FailExpecting(std::string_view kind) const {
    Fail(fmt::format("expected {} but found {}", kind, _value.KindName()));
}

std::string JsonCursor::Way() const {
    const std::string before = _parent ? _parent->Way() : "";
    if (_index != NoIndex) return fmt::format("{}[{}]", before, _index);
    // An unnamed root adds no dot: the steps give "children", then "children[2]", then
    // "children[2].name".
    return fmt::format("{}{}{}", before, before.empty() ? "" : ".", _key);
}

}  // namespace Engine

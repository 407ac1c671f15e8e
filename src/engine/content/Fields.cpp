/*
 * Counts a document's keys down as fields ask for them, so that a key no field claimed shows up as
 * a remainder and the names need gathering only then.
 */
#include "engine/content/Fields.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {

Fields::Fields(const JsonCursor& source)
    : _settings(source.Context().settings), _source(&source), _keysLeft(std::ssize(source.AsObject())) {
    if (source.Value().Find(TypeKey)) --_keysLeft;
}

const Json* Fields::Take(std::string_view name) {
    if (_names) {
        _names->push_back(name);
        return nullptr;
    }
    const Json* const member = _source->Value().Find(name);
    if (!member) return nullptr;
    // Counted before the skip test, because a null that the settings pass over still belongs to a
    // known field.
    --_keysLeft;
    return _settings.Skips(*member) ? nullptr : member;
}

void Fields::Put(std::string_view name, Json value) {
    if (!_settings.Skips(value)) _target->Set(name, std::move(value));
}

void Fields::FailOnUnknownKey(const JsonCursor& from, const std::vector<std::string_view>& names) {
    for (const auto& [key, value] : from.AsObject()) {
        if (key != TypeKey && std::ranges::find(names, key) == names.end()) {
            from.Member(key, value).Fail(fmt::format("no such field (there are: {})", fmt::join(names, ", ")));
        }
    }
}

}  // namespace Engine

/*
 * Implements the JSON value on top of a variant: checked access, member look-up, merging and
 * comparison. The typed getters go through Expect, which throws when the variant holds another
 * kind, and the mutable ones reuse the const ones. Objects are vectors of pairs, so Find walks
 * them in order, and Set, Merge, operator[] and comparison build on it.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace Engine {

Json::Json(float value) {
    const std::string text = fmt::to_string(value);
    // Widening 0.9f directly gives about 0.89999998; reading its shortest text back gives the
    // double nearest to 0.9.
    double widened = value;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    _value = widened;
}

Json Json::Object(Members members) {
    Json object;
    object._value = std::move(members);
    return object;
}

std::string_view Json::KindName() const {
    // In the order of the variant's alternatives, since the index picks the name.
    constexpr std::string_view Names[] = {"null",   "true or false", "a number", "a number",
                                          "a text", "a list",        "an object"};
    return Names[_value.index()];
}

template <class T>
const T& Json::Expect(std::string_view kind) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    throw InvalidDataError(fmt::format("Expected {} but found {}", kind, KindName()));
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

std::int64_t Json::AsInteger() const {
    return Expect<std::int64_t>("a whole number");
}

double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("a list");
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>("an object");
}

Json::Members& Json::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const {
    if (const Members* members = std::get_if<Members>(&_value)) {
        for (const auto& [name, value] : *members) {
            if (name == key) return &value;
        }
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // One static null serves each failed look-up, so the returned reference outlives the call.
    static const Json missing;
    const Json* const member = Find(key);
    return member ? *member : missing;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) *this = Object();
    // On a value that is neither null nor an object, Find gives null and AsObject below throws.
    if (const Json* member = Find(key)) return const_cast<Json&>(*member) = std::move(value);
    return AsObject().emplace_back(key, std::move(value)).second;
}

void Json::Merge(const Json& patch) {
    if (!patch.IsObject()) {
        *this = patch;
        return;
    }
    if (!IsObject()) *this = Object();
    for (const Member& change : patch.AsObject()) {
        if (change.second.IsNull()) {
            std::erase_if(AsObject(), [&](const Member& member) { return member.first == change.first; });
        } else if (const Json* member = Find(change.first)) {
            const_cast<Json*>(member)->Merge(change.second);
        } else {
            // The new member starts as null and is merged into rather than assigned, which drops
            // nulls nested in the patch: {"a": {"b": null}} laid over {} gives {"a": {}}.
            Set(change.first, nullptr).Merge(change.second);
        }
    }
}

bool Json::operator==(const Json& other) const {
    // Without this, 1 and 1.0 would differ, as they sit in different alternatives of the variant.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsNumber() == other.AsNumber();
    if (!IsObject() || !other.IsObject()) return _value == other._value;
    return AsObject().size() == other.AsObject().size() && std::ranges::all_of(AsObject(), [&](const Member& member) {
               const Json* const counterpart = other.Find(member.first);
               return counterpart && *counterpart == member.second;
           });
}

}  // namespace Engine

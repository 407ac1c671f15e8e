/*
 * Gives each common value type a `Codec` that reads it from JSON and, for nearly all of them, one
 * that writes it back. Codecs of containers and composite types pass their parts to `ReadValue`
 * and `WriteValue`, so types nest freely: a map of lists of vectors needs no code of its own.
 * Checks that do not depend on the type sit behind the `Detail` functions, which get the type's
 * limits as arguments. Reading into a value that is already filled differs by type: lists start
 * afresh, while maps and optionals build on what is there.
 */
#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Enums.h"
#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

/// The JSON forms of the common value types.
namespace Engine {

namespace Detail {

// Both bounds are themselves allowed.
std::int64_t ReadInteger(const JsonCursor& from, std::int64_t lowest, std::int64_t highest);
double ReadNumber(const JsonCursor& from, double largest);
void ReadFloats(const JsonCursor& from, std::span<float> values);
// Since this does not return, a caller may use its parsed value right after the check.
[[noreturn]] void FailOnEnumName(const JsonCursor& from, std::span<const std::string_view> names);

}  // namespace Detail

/// Lowers a leading capital, or a leading run of them up to the last before a small letter: "URLPath" is "urlPath".
std::string ToCamelCase(std::string_view name);

template <>
struct Codec<Json> {
    static void Read(const JsonCursor& from, Json& value) { value = from.Value(); }
    static Json Write(const Json& value, const JsonSettings&) { return value; }
};

// `bool` is an integral type too, and without this full specialisation it would be read as a
// number from 0 to 1.
template <>
struct Codec<bool> {
    static void Read(const JsonCursor& from, bool& value);
    static Json Write(bool value, const JsonSettings&) { return value; }
};

template <std::integral T>
struct Codec<T> {
    // Limits pass through `std::int64_t`, which cannot hold the largest unsigned 64-bit number, so
    // that type is refused at compile time.
    static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t));

    static void Read(const JsonCursor& from, T& value) {
        // The bounds are those of `T`, so the cast loses nothing: a `std::uint8_t` takes 255 and
        // fails on 256.
        value = static_cast<T>(Detail::ReadInteger(from, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static Json Write(T value, const JsonSettings&) { return value; }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(const JsonCursor& from, T& value) {
        value = static_cast<T>(Detail::ReadNumber(from, std::numeric_limits<T>::max()));
    }
    static Json Write(T value, const JsonSettings&) { return value; }
};

template <>
struct Codec<std::string> {
    static void Read(const JsonCursor& from, std::string& value) { value = from.AsString(); }
    static Json Write(const std::string& value, const JsonSettings&) { return value; }
};

/// Read by name or number, written as a number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const JsonCursor& from, T& value) {
        // A number is first turned into its name, so both forms end in the same `ParseEnum`.
        const std::optional<T> named = ParseEnum<T>(from.Value().IsString() ? from.AsString() : Numbered(from));
        if (!named) Detail::FailOnEnumName(from, EnumNames<T>());
        value = *named;
    }
    static Json Write(T value, const JsonSettings&) { return static_cast<std::int64_t>(value); }

private:
    static std::string Numbered(const JsonCursor& from) {
        // A number has to be an index into the names: with three of them, 0 to 2 are accepted.
        return ToText(static_cast<T>(Detail::ReadInteger(from, 0, std::ssize(EnumNames<T>()) - 1)));
    }
};

/// [x, y, z]; one number stands for all.
template <glm::length_t Size>
struct Codec<glm::vec<Size, float>> {
    static void Read(const JsonCursor& from, glm::vec<Size, float>& value) {
        // The components are handed over as a plain run of `Size` floats that starts at `x`.
        Detail::ReadFloats(from, {&value.x, Size});
    }
    static Json Write(const glm::vec<Size, float>& value, const JsonSettings&) {
        return Json::Array(&value.x, &value.x + Size);
    }
};

/// Euler angles in degrees: [x, y, z].
template <>
struct Codec<Quat> {
    static void Read(const JsonCursor& from, Quat& value);
    static Json Write(const Quat& value, const JsonSettings& settings) {
        // Different angles can describe one rotation, so what is written may not be the numbers
        // that were once read.
        return WriteValue(EulerAngles(value), settings);
    }
};

/// "#rrggbb", "#rrggbbaa" or [r, g, b, a].
template <>
struct Codec<Color> {
    static void Read(const JsonCursor& from, Color& value);
    // Colours are written as four numbers, also when they were read from the "#rrggbb" form.
    static Json Write(const Color& value, const JsonSettings& settings) { return WriteValue(value.ToVec4(), settings); }
};

/// A list of layer names.
template <>
struct Codec<LayerMask> {
    static void Read(const JsonCursor& from, LayerMask& value);
};

/// The index of the layer that `from` names.
int ReadLayer(const JsonCursor& from);

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const JsonCursor& from, std::optional<T>& value) {
        // Null empties the optional, and an empty one is written as null, so the two directions
        // match.
        if (from.Value().IsNull()) return value.reset();
        // A value that is already there is read over in place, so an optional map keeps the
        // entries that the JSON does not mention.
        if (!value) value = T{};
        ReadValue(from, *value);
    }
    static Json Write(const std::optional<T>& value, const JsonSettings& settings) {
        return value ? WriteValue(*value, settings) : Json();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const JsonCursor& from, std::vector<T>& list) {
        // The new list starts from default elements, so nothing of the old one shows through, not
        // even where an element's JSON leaves something out.
        list = std::vector<T>(from.AsArray().size());
        for (std::size_t i = 0; i < list.size(); ++i) ReadValue(from.Element(i), list[i]);
    }
    static Json Write(const std::vector<T>& list, const JsonSettings& settings) {
        Json::Array elements;
        for (const T& element : list) elements.push_back(WriteValue(element, settings));
        return elements;
    }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    static void Read(const JsonCursor& from, std::map<std::string, T, Order>& map) {
        // Entries are added or read over, and the others stay: a map of a = 1 and b = 2 that reads
        // {"b": 3} ends with a = 1 and b = 3.
        for (const auto& [key, value] : from.AsObject()) ReadValue(from.Member(key, value), map[key]);
    }
    static Json Write(const std::map<std::string, T, Order>& map, const JsonSettings& settings) {
        Json object = Json::Object();
        for (const auto& [key, value] : map) {
            // Reading does not undo the change of case: with the setting on, the key "Speed" is
            // written as "speed" and would come back under that name.
            object.Set(settings.camelCaseKeys ? ToCamelCase(key) : key, WriteValue(value, settings));
        }
        return object;
    }
};

}  // namespace Engine

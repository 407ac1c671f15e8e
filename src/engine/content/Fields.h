#pragma once

#include <string_view>
#include <vector>

#include "engine/content/JsonCursor.h"

namespace Engine {

/// How a `T` is read from JSON and written to it. A specialisation has
/// `static void Read(const JsonCursor&, T&)` and, unless only content holds it,
/// `static Json Write(const T&, const JsonSettings&)`. Those of the common types are in Codecs.h.
template <class T>
struct Codec;

template <class T>
void ReadValue(const JsonCursor& from, T& value) {
    Codec<T>::Read(from, value);
}

/// Null for what cannot be written: assets and references.
template <class T>
Json WriteValue(const T& value, const JsonSettings& settings = {}) {
    if constexpr (requires { Codec<T>::Write(value, settings); }) {
        return Codec<T>::Write(value, settings);
    } else {
        return nullptr;
    }
}

/// What a type's `Describe` lists its fields to. The one list serves reading and writing:
///
///     void Describe(Fields& fields) {
///         fields("speed", speed);
///         fields("target", _target);
///     }
///
/// A field that the document leaves out keeps its value.
class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (_target) {
            Put(name, WriteValue(value, _settings));
        } else if (const Json* member = Take(name)) {
            ReadValue(_source->Member(name, *member), value);
        }
    }

    /// A field that the document must have, and not as null.
    template <class T>
    void Required(std::string_view name, T& value) {
        Check(!IsReading() || !_source->Value()[name].IsNull(), name, "this field is required");
        (*this)(name, value);
    }

    /// While reading, fails with the field's name unless `holds`.
    void Check(bool holds, std::string_view name, std::string_view why) const {
        if (IsReading() && !holds) _source->Member(name).Fail(why);
    }

    /// For a type that works something out from its fields once they are read.
    bool IsReading() const { return _source != nullptr; }

    template <class Record>
    static void Read(const JsonCursor& from, Record& record) {
        Fields fields(from);
        record.Describe(fields);
        if (!fields.MetUnknownKey()) return;

        std::vector<std::string_view> names;
        Fields lister(names, fields._settings);
        record.Describe(lister);
        FailOnUnknownKey(from, names);
    }

    template <class Record>
    static Json Write(const Record& record, const JsonSettings& settings) {
        Json object = Json::Object();
        Fields fields(object, settings);
        // Writing leaves the fields as they are.
        const_cast<Record&>(record).Describe(fields);
        return object;
    }

    /// The key that names the type of an asset that is held by its base class.
    static constexpr std::string_view TypeKey = "$type";

private:
    explicit Fields(const JsonCursor& source);
    Fields(Json& target, const JsonSettings& settings) : _settings(settings), _target(&target) {}
    Fields(std::vector<std::string_view>& names, const JsonSettings& settings) : _settings(settings), _names(&names) {}

    const Json* Take(std::string_view name);
    void Put(std::string_view name, Json value);

    bool MetUnknownKey() const { return _settings.rejectUnknown && _keysLeft > 0; }
    static void FailOnUnknownKey(const JsonCursor& from, const std::vector<std::string_view>& names);

    const JsonSettings& _settings;
    // Exactly one of these three is set.
    const JsonCursor* _source = nullptr;
    Json* _target = nullptr;
    std::vector<std::string_view>* _names = nullptr;

    std::ptrdiff_t _keysLeft = 0;
};

template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

template <Described T>
struct Codec<T> {
    static void Read(const JsonCursor& from, T& record) { Fields::Read(from, record); }
    static Json Write(const T& record, const JsonSettings& settings) { return Fields::Write(record, settings); }
};

/// Throws `JsonSyntaxError` when the text is not JSON, and `ContentError` when it does not fit a `T`.
template <class T>
T FromJsonText(std::string_view text, const JsonSettings& settings = {}) {
    T value{};
    ReadValue(JsonCursor(Json::Parse(text, settings.syntax), ReadContext{settings}), value);
    return value;
}

template <class T>
std::string ToJsonText(const T& value, const JsonSettings& settings = {}) {
    return WriteValue(value, settings).ToString(settings.layout);
}

}  // namespace Engine

#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Errors.h"

namespace Engine {

/// The text is not JSON, or nests deeper than `Json::MaxDepth`.
struct JsonSyntaxError : InvalidDataError {
    using InvalidDataError::InvalidDataError;
};

/// A JSON value. Objects keep their keys in the order they were added. Asking a value for what it is not throws
/// `InvalidDataError`.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    static constexpr int MaxDepth = 64;

    enum class Syntax { Strict, UnquotedKeys };
    enum class Layout { Compact, Indented };

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : _value(value) {}
    template <std::integral Integer>
    Json(Integer value) : _value(static_cast<std::int64_t>(value)) {}
    /// Keeps the float's shortest text, so 0.9f is written as 0.9.
    Json(float value);
    Json(double value) : _value(value) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(Array elements) : _value(std::move(elements)) {}

    static Json Object(Members members = {});

    /// Of a key that appears twice, the last value holds.
    static Json Parse(std::string_view text, Syntax syntax = Syntax::Strict);

    /// Indents by two blanks. Bad UTF-8 becomes the replacement character, and a number that is not finite null.
    std::string ToString(Layout layout = Layout::Compact) const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    /// A number that was written without a fraction or an exponent.
    bool IsInteger() const { return Holds<std::int64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Members>(); }

    /// What this is, for messages: "a number", "a list".
    std::string_view KindName() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// The member of that name; null when there is none, or this is no object.
    const Json* Find(std::string_view key) const;
    /// The member of that name, or a null value, so that look-ups can be chained.
    const Json& operator[](std::string_view key) const;
    /// Replaces or appends a member, and returns it. A null value becomes an object first.
    Json& Set(std::string_view key, Json value);

    /// Lays `patch` over this value, as RFC 7386 tells.
    void Merge(const Json& patch);

    /// Numbers are compared by value, and objects whatever the order of their keys.
    bool operator==(const Json& other) const;

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(_value);
    }

    template <class T>
    const T& Expect(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

}  // namespace Engine

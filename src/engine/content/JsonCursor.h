#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/ContentError.h"
#include "engine/core/Json.h"

namespace Engine {

class SceneObject;

/// How records are read and written.
struct JsonSettings {
    /// Members that are 0, false or null are not written, and are passed over in reading.
    bool skipDefaults = false;
    /// Members that are null are not written, and are passed over in reading.
    bool skipNulls = false;
    /// A key that the record lacks is an error.
    bool rejectUnknown = false;
    /// The keys of maps are written in camel case.
    bool camelCaseKeys = false;
    Json::Syntax syntax = Json::Syntax::Strict;
    Json::Layout layout = Json::Layout::Compact;

    bool Skips(const Json& value) const;
};

inline constexpr JsonSettings ContentSettings{.rejectUnknown = true};

/// What a field of a component needs from the object tree that is being built.
class TreeLinks {
public:
    /// The object that a reference names, without its "#".
    virtual SceneObject* Resolve(std::string_view path) const = 0;
    /// Where the asset that is written out at `definition` is kept, so that all instances share it.
    virtual std::shared_ptr<void>& SharedAsset(const Json& definition) const = 0;

protected:
    ~TreeLinks() = default;
};

struct ReadContext {
    JsonSettings settings;
    /// The file's name, for errors.
    std::string_view source;
    const TreeLinks* links = nullptr;
};

/// A value of a document that is being read, and the way to it, so that an error can say where it is.
/// It refers to its document, its context and the cursor it came from.
class JsonCursor {
public:
    JsonCursor(const Json& value, const ReadContext& context, std::string_view name = {})
        : _value(value), _context(context), _key(name) {}

    const Json& Value() const { return _value; }
    const ReadContext& Context() const { return _context; }

    JsonCursor Member(std::string_view key, const Json& value) const { return {value, *this, key, NoIndex}; }
    /// A null value when there is no such member.
    JsonCursor Member(std::string_view key) const { return Member(key, _value[key]); }
    JsonCursor Element(std::size_t index) const { return {AsArray().at(index), *this, {}, index}; }

    const std::string& AsString() const;
    const Json::Array& AsArray() const;
    const Json::Members& AsObject() const;

    /// Throws `ContentError`: "file: path.to[2].field: why".
    [[noreturn]] void Fail(std::string_view why) const;
    [[noreturn]] void FailExpecting(std::string_view kind) const;

private:
    static constexpr std::size_t NoIndex = -1;

    JsonCursor(const Json& value, const JsonCursor& parent, std::string_view key, std::size_t index)
        : _value(value), _context(parent._context), _parent(&parent), _key(key), _index(index) {}

    std::string Way() const;

    const Json& _value;
    const ReadContext& _context;
    const JsonCursor* _parent = nullptr;
    std::string_view _key;
    std::size_t _index = NoIndex;
};

}  // namespace Engine

// Reading and writing JSON text. The only file that sees the JSON library.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

/// Most objects have a handful of keys, and comparing those is far quicker than an index of them.
bool MayRepeatKeys(const Json::Members& members) {
    constexpr std::size_t Handful = 16;
    // Larger objects are folded without a check. Folding leaves distinct keys as they are, so a
    // needless one costs only time.
    if (members.size() > Handful) return true;
    for (auto member = members.begin(); member != members.end(); ++member) {
        // The search stops short of the member itself, so getting back `member` means that no
        // earlier one has its key.
        if (std::ranges::find(members.begin(), member, member->first, &Json::Member::first) != member) return true;
    }
    return false;
}

/// Leaves each key once, at its first place and with its last value.
void FoldRepeatedKeys(Json::Members& members) {
    Json::Members folded;
    // Nothing moves once this is reserved, so the index can point into it.
    folded.reserve(members.size());
    // The keys view the strings in `folded`, because those in `members` are moved away.
    std::unordered_map<std::string_view, Json*> index;
    for (Json::Member& member : members) {
        if (const auto earlier = index.find(member.first); earlier != index.end()) {
            *earlier->second = std::move(member.second);
        } else {
            auto& [key, value] = folded.emplace_back(std::move(member));
            index.emplace(key, &value);
        }
    }
    members = std::move(folded);
}

/// Builds a document from the parser's events.
class DocumentBuilder final : public nlohmann::json::json_sax_t {
public:
    Json TakeDocument() { return std::move(_document); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // A whole number above 9223372036854775807 does not fit the signed type, so it becomes a
        // double and may lose digits.
        return value <= std::numeric_limits<std::int64_t>::max() ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }

    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool key(string_t& name) override {
        // The null holds the place until the value arrives; Add then writes to the object's last
        // member.
        _open.back().AsObject().emplace_back(std::move(name), nullptr);
        return true;
    }
    bool end_object() override {
        Json::Members& members = _open.back().AsObject();
        // Done before the object joins its parent. Find returns the first match, so a repeated key
        // left in place would show its first value instead of its last.
        if (MayRepeatKeys(members)) FoldRepeatedKeys(members);
        return Close();
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The library's text is "[its own code] reason; last read: 'input'", and the input may hold a secret.
        std::string_view reason = error.what();
        // Leaves "reason" of "[code] reason; last read: 'x'". Without a "; last read" part, the
        // rest is kept whole.
        reason.remove_prefix(reason.find("] ") + 2);
        throw JsonSyntaxError(std::string(reason.substr(0, reason.find("; last read"))));
    }

private:
    // Puts a finished value where it belongs: it is the document when nothing is open, else the
    // next element of the innermost list or the value of the innermost object's last key.
    // Returning true tells the parser to go on.
    bool Add(Json value) {
        if (_open.empty()) {
            _document = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().AsArray().push_back(std::move(value));
        } else {
            _open.back().AsObject().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // Checked before the push, so 64 nested containers pass and the 65th throws. This also
        // bounds how deep the recursive Writer goes on a parsed document.
        if (_open.size() == Json::MaxDepth) throw JsonSyntaxError(fmt::format("nested deeper than {}", Json::MaxDepth));
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // Moved out before the pop, so that Add sees the parent on top, or nothing open when this
        // was the outermost container.
        Json container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    Json _document;
    // Containers begun but not yet ended, outermost first. Each joins its parent only on closing:
    // in [1, {"a": 2}] the list holds just 1 while the object is filled, then receives it whole.
    std::vector<Json> _open;
};

// Digits count too, so {1: 2} becomes {"1": 2}. The cast is needed because isalnum is undefined
// for negative values.
bool IsKeyLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '$';
}

/// Puts quotes around each bare word that stands before a colon.
std::string QuoteBareKeys(std::string_view text) {
    std::string quoted;
    // Each round copies one piece: a quoted string, a word or a single other character. {a: "b:c"}
    // becomes {"a": "b:c"}, since the string is taken whole and its inner colon is never looked
    // at.
    for (std::size_t at = 0, end; at < text.size(); at = end) {
        end = at + 1;
        bool isBareKey = false;
        if (text[at] == '"') {
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            // Steps over the closing quote. When that is absent, `end` passes the size: substr
            // cuts the piece short, the loop ends, and the parser reports the error.
            ++end;
        } else if (IsKeyLetter(text[at])) {
            while (end < text.size() && IsKeyLetter(text[end])) ++end;
            // Blanks may stand between a key and its colon. A word with no colon after it, such as
            // true or 12, is copied bare.
            const auto next = text.find_first_not_of(" \t\r\n", end);
            isBareKey = next != std::string_view::npos && text[next] == ':';
        }
        const std::string_view quote = isBareKey ? "\"" : "";
        quoted.append(quote).append(text.substr(at, end - at)).append(quote);
    }
    return quoted;
}

// Walks a value recursively and appends its text, with the number of open lists and objects
// setting the indentation.
class Writer {
public:
    explicit Writer(Json::Layout layout) : _indented(layout == Json::Layout::Indented) {}

    std::string TakeText() { return std::move(_text); }

    void Write(const Json& value) {
        if (value.IsObject()) {
            WriteList('{', value.AsObject(), '}');
        } else if (value.IsArray()) {
            WriteList('[', value.AsArray(), ']');
        } else if (value.IsString()) {
            WriteString(value.AsString());
        } else if (value.IsInteger()) {
            // Tested before IsNumber, which holds for integers too, so they are written without
            // passing through a double.
            _text += fmt::to_string(value.AsInteger());
        } else if (value.IsNumber() && std::isfinite(value.AsNumber())) {
            const std::string number = ToText(value.AsNumber());
            // A bare 2 becomes 2.0, so that parsing gives a double again and not an integer. A
            // text with a point or an E is left alone.
            _text += number.find_first_of(".E") == std::string::npos ? number + ".0" : number;
        } else if (value.IsBool()) {
            _text += value.AsBool() ? "true" : "false";
        } else {
            // Reached by null and by numbers that are not finite, which JSON cannot express.
            _text += "null";
        }
    }

private:
    void Write(const Json::Member& member) {
        WriteString(member.first);
        _text += _indented ? ": " : ":";
        Write(member.second);
    }

    template <class Entry>
    void WriteList(char open, const std::vector<Entry>& entries, char close) {
        _text += open;
        ++_depth;
        for (const Entry& entry : entries) {
            // The address tells the first entry from the rest, so commas stand only between
            // entries.
            if (&entry != entries.data()) _text += ',';
            BreakLine();
            Write(entry);
        }
        --_depth;
        // An empty list or object stays closed up as [] or {}, even when indented.
        if (!entries.empty()) BreakLine();
        _text += close;
    }

    void WriteString(const std::string& text) {
        // The library does the escaping. Its default handler would throw on bad UTF-8.
        _text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void BreakLine() {
        if (_indented) _text.append("\n").append(2 * _depth, ' ');
    }

    bool _indented;
    std::size_t _depth = 0;
    std::string _text;
};

}  // namespace

Json Json::Parse(std::string_view text, Syntax syntax) {
    if (syntax == Syntax::UnquotedKeys) return Parse(QuoteBareKeys(text));
    // The library would take it for the end of the text.
    if (Contains(text, std::string_view("\0", 1))) throw JsonSyntaxError("the text holds a null character");

    DocumentBuilder builder;
    // The returned flag can be ignored, since a syntax error leaves as an exception from
    // parse_error.
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeDocument();
}

std::string Json::ToString(Layout layout) const {
    Writer writer(layout);
    writer.Write(*this);
    return writer.TakeText();
}

}  // namespace Engine

/*
 * Takes a script line apart from the left. `_rest` is a view that shrinks from the front with each
 * word, so the words handed out point into the line and are good only as long as it lives.
 */
#include "hosts/desktop/script/Arguments.h"

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "hosts/desktop/script/Script.h"

namespace Desktop {

using namespace Engine;

bool Arguments::AtEnd() const {
    return Trim(_rest).empty();
}

bool Arguments::NextIsNumber() const {
    // Reads from a copy, so the word is still there to be taken. AtEnd goes first because Word
    // throws when nothing is left.
    return !AtEnd() && ParseFloat(Arguments(*this).Word({}));
}

std::string_view Arguments::Word(std::string_view what) {
    if (AtEnd()) throw ScriptError(fmt::format("{} is missing", what));
    // Trim's result points into `_rest`, so the distance between the two is the number of leading
    // blanks.
    _rest.remove_prefix(Trim(_rest).data() - _rest.data());
    const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t\r"));
    _rest.remove_prefix(word.size());
    return word;
}

float Arguments::Number(std::string_view what) {
    const std::string_view word = Word(what);
    if (const std::optional<float> number = ParseFloat(word)) return *number;
    throw ScriptError(fmt::format("{} must be a number, not '{}'", what, word));
}

float Arguments::Seconds() {
    const float seconds = Number("SECONDS");
    if (seconds < 0) throw ScriptError("SECONDS must not be negative");
    return seconds;
}

float Arguments::TimeLimit() {
    constexpr float Default = 15;
    return AtEnd() ? Default : Seconds();
}

std::string_view Arguments::Rest() {
    const std::string_view rest = std::exchange(_rest, {});
    // Word stops in front of a blank, and just that one is dropped: "  a b" gives " a b". The min
    // keeps substr within range when nothing is left.
    return rest.substr(std::min<std::size_t>(1, rest.size()));
}

void Arguments::ExpectEnd() const {
    if (!AtEnd()) throw ScriptError(fmt::format("'{}' is one word too many", Arguments(*this).Word({})));
}

}  // namespace Desktop

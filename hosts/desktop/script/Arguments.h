#pragma once

#include <string_view>

namespace Desktop {

/// The words of one script line, taken from the left. `what` names the missing or wrong one in the `ScriptError`.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) {}

    bool AtEnd() const;
    bool NextIsNumber() const;

    std::string_view Word(std::string_view what);
    float Number(std::string_view what);
    /// A number that is not negative.
    float Seconds();
    /// The optional SECONDS that ends a line.
    float TimeLimit();
    /// All that follows the next blank, byte for byte.
    std::string_view Rest();

    void ExpectEnd() const;

private:
    std::string_view _rest;
};

}  // namespace Desktop

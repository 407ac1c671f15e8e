#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace Engine {

/// The base of every error that the engine and the module raise.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// clang-format off
struct ArgumentError : Error { using Error::Error; };
struct IndexError : Error { using Error::Error; };
struct InvalidDataError : Error { using Error::Error; };
struct InvalidOperationError : Error { using Error::Error; };
struct IoError : Error { using Error::Error; };
struct KeyError : Error { using Error::Error; };
struct NotImplementedError : Error { using Error::Error; };
struct NullReferenceError : Error { using Error::Error; };
// clang-format on

/// Inside a catch block: logs the caught error's type and message, and `where` it came from.
void LogCaughtError(std::string_view where);

/// Runs `action` and tells whether it got to its end. An error is logged and goes no further.
template <class Action>
bool Guarded(std::string_view where, Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        LogCaughtError(where);
        return false;
    }
}

[[noreturn]] void ThrowIndexError(std::string_view what, std::ptrdiff_t index, std::size_t size);

/// `list[index]` for an index that is not ours to trust. `what` names the list in the error.
template <class List>
decltype(auto) At(List& list, std::ptrdiff_t index, std::string_view what) {
    if (index < 0 || index >= std::ssize(list)) ThrowIndexError(what, index, std::size(list));
    return list[static_cast<std::size_t>(index)];
}

}  // namespace Engine

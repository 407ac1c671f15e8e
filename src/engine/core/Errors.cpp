/*
 * Turns the exception being handled into a log entry, and builds the message for an index out of
 * range.
 */
#include "engine/core/Errors.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Engine {

void LogCaughtError(std::string_view where) {
    try {
        // Throws the current exception again to learn its type. Outside a catch block this would
        // end the program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}: {} (in {})", TypeName(typeid(error)), error.what(), where);
    } catch (...) {
        Log::Error("An error of unknown type (in {})", where);
    }
}

void ThrowIndexError(std::string_view what, std::ptrdiff_t index, std::size_t size) {
    throw IndexError(fmt::format("Index {} is outside {}, which has {} entries", index, what, size));
}

}  // namespace Engine

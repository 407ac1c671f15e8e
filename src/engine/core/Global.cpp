/*
 * Tracks the one live scope and tears its objects down in reverse order of creation.
 */
#include "engine/core/Global.h"

#include "engine/core/Errors.h"

namespace Engine {
namespace {

GlobalScope* currentScope = nullptr;

}  // namespace

GlobalScope::GlobalScope() {
    if (currentScope) throw InvalidOperationError("A runtime is already running");
    currentScope = this;
}

GlobalScope::~GlobalScope() {
    while (!_destroyers.empty()) {
        // Taken off the list before it runs, because a destructor may make another global: that
        // one is pushed here, and the loop destroys it too.
        const auto destroy = _destroyers.back();
        _destroyers.pop_back();
        destroy();
    }
    currentScope = nullptr;
}

GlobalScope& GlobalScope::Current() {
    if (!currentScope) throw InvalidOperationError("No runtime is running");
    return *currentScope;
}

}  // namespace Engine

#pragma once

namespace Engine {

/// Asks for the start of an object, where it keeps what a frame touches, ahead of its use. Thousands of objects do
/// not stay in the cache from frame to frame, and this lets the waits for them overlap. Null is harmless.
inline void Prefetch(const void* object) {
    constexpr int CacheLine = 64;
    for (int line = 0; object && line < 3; ++line)
        __builtin_prefetch(static_cast<const char*>(object) + line * CacheLine);
}

}  // namespace Engine

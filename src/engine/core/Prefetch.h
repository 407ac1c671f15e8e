#pragma once

#include <cstddef>

namespace Engine {

/// The bytes that the processor fetches together.
inline constexpr std::size_t CacheLine = 64;
/// How many members ahead a walk over thousands of them asks for the next one.
inline constexpr std::size_t PrefetchAhead = 8;

/// Asks for the start of an object, where it keeps what a frame touches, ahead of its use. Thousands of objects do
/// not stay in the cache from frame to frame, and this lets the waits for them overlap. Null is harmless.
inline void Prefetch(const void* object) {
    for (std::size_t line = 0; object && line < 3; ++line)
        __builtin_prefetch(static_cast<const char*>(object) + line * CacheLine);
}

/// Asks for the whole of an array, ahead of its use.
template <class T>
void PrefetchAll(const T* first, std::size_t count) {
    const auto* const start = reinterpret_cast<const char*>(first);
    for (std::size_t offset = 0; offset < count * sizeof(T); offset += CacheLine) __builtin_prefetch(start + offset);
}

}  // namespace Engine

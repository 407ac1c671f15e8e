#pragma once

#include <algorithm>
#include <memory>

#include "ar/Prelude.h"

namespace Orvane::Kelo::Core {

/// The native library, or one of its entry points, is not there.
struct NativeLibraryError : Error {
    using Error::Error;
};

/// lib_Kelo.so, loaded on first need and unloaded when the runtime ends. Reached as `Global<KeloLibrary>()`.
class KeloLibrary {
public:
    KeloLibrary();

    /// Throws `NativeLibraryError`, naming what is missing.
    void* Find(const char* entryPoint);

private:
    std::unique_ptr<void, int (*)(void*)> _handle;
};

template <std::size_t Size>
struct EntryPointName {
    consteval EntryPointName(const char (&name)[Size]) { std::copy_n(name, Size, text); }

    char text[Size];
};

/// Calls an entry point of the library from the main thread, with `args` of exactly its C types. Its address is
/// looked up until it has been found once.
template <EntryPointName Name, class... Args>
void CallKelo(Args... args) {
    struct EntryPoint {
        void* address = nullptr;
    };
    void*& address = Global<EntryPoint>().address;
    if (!address) address = Global<KeloLibrary>().Find(Name.text);
    reinterpret_cast<void (*)(Args...)>(address)(args...);
}

}  // namespace Orvane::Kelo::Core

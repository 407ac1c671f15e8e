/*
 * Opens the library on the first `Find` and looks names up in it; after a failed load the handle
 * is still null, so the next call tries again.
 */
#include "kelo/runtime/KeloLibrary.h"

#include <dlfcn.h>

namespace Orvane::Kelo::Core {
namespace {

constexpr std::string_view LibraryFile = "lib_Kelo.so";

}  // namespace

KeloLibrary::KeloLibrary() : _handle(nullptr, &::dlclose) {}

void* KeloLibrary::Find(const char* entryPoint) {
    if (!_handle) {
        const Path file = absolute(CurrentPlatform().folders.nativeLibraries / LibraryFile);
        // `RTLD_NOW` makes an unresolved function fail here, not at some later call; `RTLD_LOCAL`
        // keeps the library's symbols from serving libraries loaded afterwards.
        _handle.reset(::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
        if (!_handle) throw NativeLibraryError(fmt::format("Cannot load {}: {}", LibraryFile, ::dlerror()));
    }
    void* const address = ::dlsym(_handle.get(), entryPoint);
    if (!address) throw NativeLibraryError(fmt::format("{} has no entry point {}", LibraryFile, entryPoint));
    return address;
}

}  // namespace Orvane::Kelo::Core

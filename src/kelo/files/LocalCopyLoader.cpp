#include "kelo/files/LocalCopyLoader.h"

#include "kelo/files/PackedMark.h"

namespace Orvane::Kelo::Core::FileManagement {
namespace {

void WriteCopy(const Path& path, std::string_view bytes) {
    const Path folder = path.lexically_normal().parent_path();
    if (folder.empty()) throw IoError("Invalid directory path");

    std::error_code leftToTheWrite;
    if (create_directories(folder, leftToTheWrite)) WriteFile(PackedMarkOf(folder), "");
    WriteFile(path, bytes);
}

}  // namespace

bool LocalCopyLoader::HasCopy() const {
    return IsFile(_persistentDataPath);
}

bool LocalCopyLoader::HasCopyOfLength(std::uintmax_t length) const {
    std::error_code absent;
    return file_size(_persistentDataPath, absent) == length && !absent;
}

void LocalCopyLoader::ReuseCopy() {
    Log::Info("File Already Exists in Persistent Data");
    _isLocal = true;
}

Task LocalCopyLoader::Copy(Mode mode, std::function<std::string()> readPacked) {
    auto copy = [path = _persistentDataPath, read = std::move(readPacked)] { WriteCopy(path, read()); };
    if (mode == Mode::Sequential) {
        copy();
        _isLocal = true;
        co_return;
    }

    _copy = Global<ThreadPool>().Run(std::move(copy));
    try {
        co_await _copy;
    } catch (...) {
        LogCaughtError("the copy to " + _persistentDataPath.string());
    }
}

Task LocalCopyLoader::Load(Mode mode) {
    // The copy of a task that was stopped runs on.
    co_await Until([this] { return _copy.HasEnded(); });
    co_await MakeLocal(mode);
}

}  // namespace Orvane::Kelo::Core::FileManagement

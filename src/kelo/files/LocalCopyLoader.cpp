#include "kelo/files/LocalCopyLoader.h"

namespace Orvane::Kelo::Core::FileManagement {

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
    auto copy = [path = _persistentDataPath, read = std::move(readPacked)] {
        if (!path.has_parent_path()) throw IoError("Invalid directory path");
        WriteFile(path, read());
    };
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

#include "kelo/files/FileLoaderStandard.h"

namespace Orvane::Kelo::Core::FileManagement {

FileLoaderStandard::FileLoaderStandard(const Path& folder, const Path& fileName, const Path& persistentDataPath,
                                       const Path& packedAssetsPath)
    : LocalCopyLoader(persistentDataPath / folder / fileName),
      _packedAssetsPath(packedAssetsPath / folder / fileName) {}

Task FileLoaderStandard::CanLoadFile(CanLoadFileResult& result) {
    result.CanLoad = HasCopy() || IsFile(_packedAssetsPath);
    co_return;
}

Task FileLoaderStandard::MakeLocal(Mode mode) {
    const std::string_view manner = mode == Mode::Parallel ? "Async" : "Coroutine";
    if (IsLocal()) co_return Log::Info("File Already Initialized {} {}", manner, _packedAssetsPath.string());
    Log::Info("Initializing File {} {}", manner, _packedAssetsPath.string());

    if (!IsFile(_packedAssetsPath)) {
        throw IoError("File does not exist among the packed files: " + _packedAssetsPath.string());
    }
    if (HasCopyOfLength(file_size(_packedAssetsPath))) co_return ReuseCopy();

    Log::Info("Copy And Load File");
    co_await Copy(mode, [path = _packedAssetsPath] { return ReadFile(path).value(); });
}

}  // namespace Orvane::Kelo::Core::FileManagement

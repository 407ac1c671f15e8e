#include "kelo/files/FileLoaderPackedAssets.h"

#include "engine/content/AppArchive.h"

namespace Orvane::Kelo::Core::FileManagement {

FileLoaderPackedAssets::FileLoaderPackedAssets(const Path& folder, const Path& fileName, const Path& persistentDataPath)
    : LocalCopyLoader(persistentDataPath / folder / fileName), _archivePath(ArchivePathOf(folder / fileName)) {}

Task FileLoaderPackedAssets::CanLoadFile(CanLoadFileResult& result) {
    result.CanLoad = HasCopy() || Global<AppArchive>().Contains(_archivePath);
    co_return;
}

Task FileLoaderPackedAssets::MakeLocal(Mode mode) {
    if (IsLocal()) co_return;
    Log::Info("CopyBytesToFile");

    const AppArchive& archive = Global<AppArchive>();
    const std::optional<std::uintmax_t> length = archive.SizeOf(_archivePath);
    if (length && HasCopyOfLength(*length)) co_return ReuseCopy();

    Log::Info(mode == Mode::Parallel ? "Copy And Load Bytes" : "Copy And Load File");
    co_await Copy(mode, [&archive, path = _archivePath] {
        std::optional<std::string> bytes = archive.Read(path);
        if (!bytes) throw IoError("File does not exist among the packed files: " + path);
        return std::move(*bytes);
    });
}

}  // namespace Orvane::Kelo::Core::FileManagement

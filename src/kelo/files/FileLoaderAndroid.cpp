#include "kelo/files/FileLoaderAndroid.h"

#include "engine/net/PackedFileRequest.h"

namespace Orvane::Kelo::Core::FileManagement {
namespace {

constexpr int TimeoutSeconds = 10;

}  // namespace

FileLoaderAndroid::FileLoaderAndroid(const Path& folder, const Path& fileName, const Path& persistentDataPath)
    : LocalCopyLoader(persistentDataPath / folder / fileName), _filePath(folder / fileName) {}

Task FileLoaderAndroid::CanLoadFile(CanLoadFileResult& result) {
    std::optional<std::string> bytes;
    if (!HasCopy()) co_await ReadPacked(bytes);
    result.CanLoad = HasCopy() || bytes.has_value();
}

Task FileLoaderAndroid::MakeLocal(Mode mode) {
    if (IsLocal()) co_return;

    std::optional<std::string> bytes;
    co_await ReadPacked(bytes);
    Log::Info("CopyBytesToFile");
    if (!bytes) {
        const std::string why = "The bytes of the packed file were not loaded: " + _filePath;
        if (mode == Mode::Sequential) throw IoError(why);
        co_return Log::Error(why);
    }

    if (HasCopyOfLength(bytes->size())) {
        Log::Info("{} already exists, using existing file", _filePath);
        co_return ReuseCopy();
    }
    if (HasCopy()) Log::Info("{} sizes do not match, copying file", _filePath);
    Log::Info("Copy And Load File");
    co_await Copy(mode, [packed = std::move(*bytes)]() mutable { return std::move(packed); });
}

Task FileLoaderAndroid::ReadPacked(std::optional<std::string>& bytes) const {
    HttpResponse response = co_await PackedFileRequest(ArchivePathOf(_filePath), TimeoutSeconds);
    if (!response.Succeeded()) {
        co_return Log::Warning("Failed to load {} from the packed files: {}", _filePath, response.error);
    }
    bytes = std::move(response.body);
}

}  // namespace Orvane::Kelo::Core::FileManagement

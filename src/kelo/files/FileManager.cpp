#include "kelo/files/FileManager.h"

#include "kelo/files/FileLoaderPackedAssets.h"
#include "kelo/files/FileLoaderStandard.h"
#include "kelo/files/RaisedFlag.h"

namespace Orvane::Kelo::Core::FileManagement::FileManager {
namespace {

struct ManagedFile {
    std::unique_ptr<IFileLoader> loader;
    bool isBusy = false;
};

struct State {
    bool packedAssets = false;
    std::map<Path, ManagedFile> files;
};

std::unique_ptr<IFileLoader> CreateFileLoader(const std::string& folder, const std::string& fileName,
                                              const std::string& /*folderAssetId*/) {
    const Folders& folders = CurrentPlatform().folders;
    if (Global<State>().packedAssets || CurrentPlatform().kind == PlatformKind::Android) {
        return std::make_unique<FileLoaderPackedAssets>(folder, fileName, folders.persistentData);
    }
    return std::make_unique<FileLoaderStandard>(folder, fileName, folders.persistentData, folders.packedFiles);
}

ManagedFile& GetFileLoader(const std::string& folder, const std::string& fileName, const std::string& folderAssetId) {
    const Path key = Path(folder) / fileName;
    if (!StaysInside(folder) || !StaysInside(fileName)) {
        throw ArgumentError(fmt::format("'{}' leads out of the persistent data folder", key.string()));
    }
    ManagedFile& file = Global<State>().files[key.lexically_normal()];
    if (!file.loader) file.loader = CreateFileLoader(folder, fileName, folderAssetId);
    return file;
}

Task TakeTurn(ManagedFile& file, Task work) {
    co_await Until([&] { return !file.isBusy; });
    const RaisedFlag busy(file.isBusy);
    co_await work;
}

}  // namespace

Task LoadFile(std::string folder, std::string fileName, std::string folderAssetId) {
    Log::Info("Loading File {}/{}", folder, fileName);
    ManagedFile& file = GetFileLoader(folder, fileName, folderAssetId);
    co_await TakeTurn(file, file.loader->InitializeFile());
}

Task LoadFileAsync(std::string folder, std::string fileName, std::string folderAssetId) {
    ManagedFile& file = GetFileLoader(folder, fileName, folderAssetId);
    co_await TakeTurn(file, file.loader->InitializeFileAsync());
}

Task CanLoadFile(std::string folder, std::string fileName, CanLoadFileResult& result, std::string folderAssetId) {
    ManagedFile& file = GetFileLoader(folder, fileName, folderAssetId);
    co_await TakeTurn(file, file.loader->CanLoadFile(result));
}

std::string GetFilePath(const std::string& folder, const std::string& fileName, const std::string& folderAssetId) {
    return GetFileLoader(folder, fileName, folderAssetId).loader->GetFilePath();
}

void UsePackedAssets(bool on) {
    Global<State>().packedAssets = on;
}

}  // namespace Orvane::Kelo::Core::FileManagement::FileManager

#include "kelo/files/FileManager.h"

#include "kelo/files/FileLoaderAndroid.h"
#include "kelo/files/FileLoaderOnline.h"
#include "kelo/files/FileLoaderPackedAssets.h"
#include "kelo/files/FileLoaderStandard.h"
#include "kelo/files/RaisedFlag.h"
#include "venue/external/ExternalAPIRequestCreator.h"

namespace Orvane::Kelo::Core::FileManagement::FileManager {
namespace {

struct ManagedFile {
    std::unique_ptr<IFileLoader> loader;
    bool isBusy = false;
};

struct State {
    bool packedAssets = false;
    Asset<PlatformV2::ExternalAPIFeatureSettings> externalApiFeatureSettings;
    std::shared_ptr<IVenueAssetService> venueAssetService;
    std::map<std::string, FileDownloader> downloaders;
    std::map<Path, ManagedFile> files;
};

/// An asset keeps the folder that it was first asked for with.
FileDownloader& GetFileDownloader(const std::string& assetId, const Path& localFolder) {
    State& state = Global<State>();
    if (state.venueAssetService) {
        return state.downloaders.try_emplace(assetId, localFolder, assetId, state.venueAssetService, 0).first->second;
    }
    const auto getter = &PlatformV2::ExternalAPIRequestCreator::GetVenueAssetById;
    const auto& settings = state.externalApiFeatureSettings;
    return state.downloaders.try_emplace(assetId, localFolder, assetId, settings, getter).first->second;
}

std::unique_ptr<IFileLoader> CreateFileLoader(const std::string& folder, const std::string& fileName,
                                              const std::string& folderAssetId) {
    const State& state = Global<State>();
    const Platform& platform = CurrentPlatform();
    const Path& persistentData = platform.folders.persistentData;

    if (!folderAssetId.empty() && (state.venueAssetService || state.externalApiFeatureSettings)) {
        return std::make_unique<FileLoaderOnline>(fileName, GetFileDownloader(folderAssetId, persistentData / folder));
    }
    if (state.packedAssets) return std::make_unique<FileLoaderPackedAssets>(folder, fileName, persistentData);
    if (platform.kind == PlatformKind::Android) {
        return std::make_unique<FileLoaderAndroid>(folder, fileName, persistentData);
    }
    return std::make_unique<FileLoaderStandard>(folder, fileName, persistentData, platform.folders.packedFiles);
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

void SetExternalApiFeatureSettings(Asset<PlatformV2::ExternalAPIFeatureSettings> settings) {
    Global<State>().externalApiFeatureSettings = std::move(settings);
}

void RegisterAssetService(std::shared_ptr<IVenueAssetService> service) {
    Global<State>().venueAssetService = std::move(service);
}

void UnregisterAssetService() {
    Global<State>().venueAssetService.reset();
}

}  // namespace Orvane::Kelo::Core::FileManagement::FileManager

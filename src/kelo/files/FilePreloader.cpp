#include "kelo/files/FilePreloader.h"

#include "ar/metrics/AnalyticsEndpoint.h"
#include "kelo/files/FileManager.h"

namespace Orvane::Kelo::Core::FileManagement {
namespace {

bool IsNeededHere(const FileNameList& list) {
    const PlatformKind platform = CurrentPlatform().kind;
    return (platform != PlatformKind::IOS || list.ios) && (platform != PlatformKind::Android || list.android);
}

}  // namespace

void FileNameList::Describe(Fields& fields) {
    fields("folderName", folderName);
    fields("android", android);
    fields("ios", ios);
    fields("platformAssetId", platformAssetId);
    fields("fileNames", fileNames);
}

void FilePreloader::Describe(Fields& fields) {
    fields("externalApiFeatureSettings", externalApiFeatureSettings);
    fields("packedAssets", packedAssets);
    fields("async", async);
    fields("useOnlineFileLoader", useOnlineFileLoader);
    fields("fileList", fileList);
}

void FilePreloader::Awake() {
    FileManager::UsePackedAssets(packedAssets);
    if (externalApiFeatureSettings && useOnlineFileLoader) {
        FileManager::SetExternalApiFeatureSettings(externalApiFeatureSettings);
    }
}

void FilePreloader::Start() {
    StartTask(Preload());
}

Task FilePreloader::Preload() {
    const auto timer = AR::AnalyticsEndpoint::CreateMillisecondTimer("FilePreloader.Start");
    timer->AddResource(ToText(async), "async");
    timer->AddResource(ToText(packedAssets), "packedAssets");
    timer->AddResource(CurrentPlatform().device.model, "DeviceModel");

    BuildPreloadList();
    if (async) {
        co_await LoadInParallel();
        if (ReportMissingFiles()) co_return;
    } else {
        co_await LoadInTurn();
    }
    timer->Report();
}

void FilePreloader::BuildPreloadList() {
    for (const FileNameList& list : fileList) {
        if (!IsNeededHere(list)) continue;
        for (const std::string& name : list.fileNames)
            _preloadList.push_back({list.folderName, name, list.platformAssetId});
    }
}

Task FilePreloader::LoadInTurn() {
    for (const FileEntry& entry : _preloadList) {
        co_await FileManager::LoadFile(entry.Folder, entry.Name, entry.FolderAssetId);
    }
}

Task FilePreloader::LoadInParallel() {
    std::vector<TaskHandle> loads;
    for (std::size_t i = 0; i < _preloadList.size(); ++i) loads.push_back(StartTask(LoadEntry(i)));
    co_await NextFrame();
    co_await Until([&] { return std::ranges::all_of(loads, std::logical_not()); });
}

Task FilePreloader::LoadEntry(std::size_t index) {
    FileEntry& entry = _preloadList[index];
    co_await FileManager::LoadFileAsync(entry.Folder, entry.Name, entry.FolderAssetId);
    entry.IsLocal = !FileManager::GetFilePath(entry.Folder, entry.Name, entry.FolderAssetId).empty();
}

bool FilePreloader::ReportMissingFiles() const {
    std::vector<std::string> missing;
    for (const FileEntry& entry : _preloadList) {
        if (!entry.IsLocal) missing.push_back(Path(entry.Folder) / entry.Name);
    }
    if (!missing.empty()) Log::Error("FilePreloader: These files are missing: {}", Join(missing, ", "));
    return !missing.empty();
}

}  // namespace Orvane::Kelo::Core::FileManagement

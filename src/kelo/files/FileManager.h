#pragma once

#include <memory>
#include <string>

#include "kelo/files/IFileLoader.h"

namespace Orvane::PlatformV2 {
struct ExternalAPIFeatureSettings;
}

namespace Orvane::PlatformV2::FileManagement {
class IVenueAssetService;
}

/// Makes the data files of venue packs available as plain files below the persistent data folder.
///
/// `folder` is relative to that folder and to the packed files; one that leads out of them is an `ArgumentError`.
/// `folderAssetId` names the venue asset whose zip holds the folder, and is empty for a file of the app archive.
/// The first request for a file decides where it comes from for the life of the process. Tasks on one file take turns.
namespace Orvane::Kelo::Core::FileManagement::FileManager {

Task LoadFile(std::string folder, std::string fileName, std::string folderAssetId);
/// Copies on a pool thread.
Task LoadFileAsync(std::string folder, std::string fileName, std::string folderAssetId);
Task CanLoadFile(std::string folder, std::string fileName, CanLoadFileResult& result, std::string folderAssetId);

/// Empty while the file is not local.
std::string GetFilePath(const std::string& folder, const std::string& fileName, const std::string& folderAssetId);

// These hold for the files that are first asked for afterwards.

/// Whether packed files are read through the archive reader.
void UsePackedAssets(bool on);

/// With settings or a service, a folder that has an asset id is downloaded. The service goes first.
void SetExternalApiFeatureSettings(Asset<PlatformV2::ExternalAPIFeatureSettings> settings);
void RegisterAssetService(std::shared_ptr<PlatformV2::FileManagement::IVenueAssetService> service);
void UnregisterAssetService();

}  // namespace Orvane::Kelo::Core::FileManagement::FileManager

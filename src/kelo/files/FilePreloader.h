#pragma once

#include <string>
#include <vector>

#include "ar/Prelude.h"
#include "venue/external/ExternalAPIFeatureSettings.h"

namespace Orvane::Kelo::Core::FileManagement {

/// The files of one folder, and the platforms that need them.
struct FileNameList {
    std::string folderName;
    bool android = true;
    bool ios = true;
    /// The venue asset that holds the folder; empty for the app archive.
    std::string platformAssetId;
    std::vector<std::string> fileNames;

    void Describe(Fields& fields);
};

/// Makes its listed files local when its scene starts, and reports the time that took as "FilePreloader.Start".
/// On wake it settles, for the whole process, how the file manager reads packed files and whether it goes online.
class FilePreloader final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct FileEntry {
        std::string Folder;
        std::string Name;
        std::string FolderAssetId;
        bool IsLocal = false;
    };

    void Awake() override;
    void Start() override;

    Task Preload();
    void BuildPreloadList();
    Task LoadInTurn();
    Task LoadInParallel();
    Task LoadEntry(std::size_t index);
    /// Returns whether there were any.
    bool ReportMissingFiles() const;

    Asset<PlatformV2::ExternalAPIFeatureSettings> externalApiFeatureSettings;
    bool packedAssets = true;
    bool async = true;
    bool useOnlineFileLoader = false;
    std::vector<FileNameList> fileList;

    std::vector<FileEntry> _preloadList;
};

}  // namespace Orvane::Kelo::Core::FileManagement

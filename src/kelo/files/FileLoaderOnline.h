#pragma once

#include "kelo/files/FileDownloader.h"
#include "kelo/files/IFileLoader.h"

namespace Orvane::Kelo::Core::FileManagement {

/// Picks a file out of a venue asset. Every load asks the downloader again, which decides whether to fetch anything.
class FileLoaderOnline final : public IFileLoader {
public:
    /// `downloader` outlives the loader.
    FileLoaderOnline(const Path& fileName, FileDownloader& downloader)
        : _file(downloader.LocalFolderPath() / fileName), _fileDownloader(downloader) {}

    Task InitializeFile() override;
    std::string GetFilePath() const override { return _fullFilePath; }
    Task InitializeFileAsync() override { return InitializeFile(); }
    Task CanLoadFile(CanLoadFileResult& result) override;

private:
    Path _file;
    FileDownloader& _fileDownloader;
    std::string _fullFilePath;
};

}  // namespace Orvane::Kelo::Core::FileManagement

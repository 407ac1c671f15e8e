#pragma once

#include "kelo/files/LocalCopyLoader.h"

namespace Orvane::Kelo::Core::FileManagement {

/// Copies a file out of the app archive through the archive reader.
class FileLoaderPackedAssets final : public LocalCopyLoader {
public:
    FileLoaderPackedAssets(const Path& folder, const Path& fileName, const Path& persistentDataPath);

    Task CanLoadFile(CanLoadFileResult& result) override;

private:
    Task MakeLocal(Mode mode) override;

    std::string _archivePath;
};

}  // namespace Orvane::Kelo::Core::FileManagement

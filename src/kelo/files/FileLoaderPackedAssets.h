#pragma once

#include "kelo/files/LocalCopyLoader.h"

namespace Orvane::Kelo::Core::FileManagement {

/// The folder of the app archive that holds the packed files.
inline constexpr std::string_view PackedFolder = "Packed";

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

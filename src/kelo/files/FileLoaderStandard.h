#pragma once

#include "kelo/files/LocalCopyLoader.h"

namespace Orvane::Kelo::Core::FileManagement {

/// Copies a file where the packed files are an ordinary folder.
class FileLoaderStandard final : public LocalCopyLoader {
public:
    FileLoaderStandard(const Path& folder, const Path& fileName, const Path& persistentDataPath,
                       const Path& packedAssetsPath);

    Task CanLoadFile(CanLoadFileResult& result) override;

private:
    Task MakeLocal(Mode mode) override;

    Path _packedAssetsPath;
};

}  // namespace Orvane::Kelo::Core::FileManagement

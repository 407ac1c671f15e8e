#pragma once

#include "kelo/files/LocalCopyLoader.h"

namespace Orvane::Kelo::Core::FileManagement {

/// Fetches a packed file out of the app archive by a web request, and writes it out.
class FileLoaderAndroid final : public LocalCopyLoader {
public:
    FileLoaderAndroid(const Path& folder, const Path& fileName, const Path& persistentDataPath);

    Task CanLoadFile(CanLoadFileResult& result) override;

private:
    Task MakeLocal(Mode mode) override;
    Task ReadPacked(std::optional<std::string>& bytes) const;

    std::string _filePath;
};

}  // namespace Orvane::Kelo::Core::FileManagement

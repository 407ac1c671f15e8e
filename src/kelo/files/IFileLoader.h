#pragma once

#include <string>

#include "ar/Prelude.h"

namespace Orvane::Kelo::Core::FileManagement {

struct CanLoadFileResult {
    bool CanLoad = false;
};

/// Makes one data file local. It runs one task at a time, and outlives it.
class IFileLoader {
public:
    virtual ~IFileLoader() = default;

    virtual Task InitializeFile() = 0;
    /// Empty until the file is local.
    virtual std::string GetFilePath() const = 0;
    /// Copies on a pool thread. A copy that fails is logged, and the task ends as usual.
    virtual Task InitializeFileAsync() = 0;
    virtual Task CanLoadFile(CanLoadFileResult& result) = 0;
};

}  // namespace Orvane::Kelo::Core::FileManagement

#pragma once

#include "ar/Prelude.h"

namespace Orvane::Kelo::Core {

/// A settings asset that the module itself does not read.
struct ModuleSettings {
    std::string modelFilePath;

    void Describe(Fields& fields) { fields("modelFilePath", modelFilePath); }
};

}  // namespace Orvane::Kelo::Core

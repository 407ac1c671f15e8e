#pragma once

#include "engine/files/Files.h"

namespace Orvane::Kelo::Core::FileManagement {

/// An empty file beside a folder that was made for copies of packed files, until a download replaces that folder.
/// Such a folder is as old as the app's own files, however lately they were copied.
inline Engine::Path PackedMarkOf(const Engine::Path& folder) {
    return folder.parent_path() / ("." + folder.filename().string() + ".packed");
}

}  // namespace Orvane::Kelo::Core::FileManagement

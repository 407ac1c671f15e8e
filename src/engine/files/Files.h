#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using Path = std::filesystem::path;

/// False for a folder, and for what cannot be looked at.
bool IsFile(const Path& path);

/// The file's bytes; nothing when there is no such file. Throws `IoError` when it cannot be read.
std::optional<std::string> ReadFile(const Path& path);

/// Writes beside `path`, flushes and renames, so that whatever happens the file is whole: the old or the new.
/// Makes the folders that it needs. Throws `IoError`.
void WriteFile(const Path& path, std::string_view bytes);

/// Whether `relative`, put after a folder, stays inside it: it is not absolute and has no "..".
bool StaysInside(std::string_view relative);

}  // namespace Engine

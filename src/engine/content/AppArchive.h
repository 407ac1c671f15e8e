#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/files/ZipReader.h"

namespace Engine {

/// The content that ships with the app, with the platform's overlay folder laid over it: a JSON file there is
/// merged over the shipped one, any other replaces it. Paths are those of content/: "Scenes/Main.json".
/// Reached as `Global<AppArchive>()`; any thread may read from it.
class AppArchive {
public:
    AppArchive();

    bool Contains(const std::string& path) const;
    std::optional<std::string> Read(const std::string& path) const;
    /// At least the first `count` bytes of a file that has so many.
    std::optional<std::string> ReadStart(const std::string& path, std::size_t count) const;
    /// The number of bytes that `Read` gives.
    std::optional<std::uintmax_t> SizeOf(const std::string& path) const;
    /// Throws `ContentError` when the file is not JSON.
    std::optional<Json> ReadJson(const std::string& path) const;

    /// The paths of all files below `folder`, sorted.
    std::vector<std::string> List(const std::string& folder) const;

private:
    std::optional<Path> Overlaid(const std::string& path) const;

    ZipReader _shipped;
    Path _overlay;
};

}  // namespace Engine

#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/Files.h"

struct zip;

namespace Engine {

/// An open zip file. Any thread may read from it. Every failure is an `IoError`.
class ZipReader {
public:
    explicit ZipReader(const Path& path);

    std::vector<std::string> EntryNames() const;
    bool Contains(const std::string& name) const;
    /// Its first `limit` bytes; nothing when there is no such entry.
    std::optional<std::string> Read(const std::string& name, std::size_t limit = std::string::npos) const;
    /// The entry's length when unpacked.
    std::optional<std::uintmax_t> SizeOf(const std::string& name) const;

    /// Unpacks every entry into `folder`, which it makes. An entry that could lead out of the folder (an absolute
    /// path, "..", a link) fails it before anything is written.
    void ExtractTo(const Path& folder) const;

private:
    bool IsLink(std::size_t index) const;

    std::unique_ptr<zip, void (*)(zip*)> _archive;
    mutable std::mutex _mutex;
};

}  // namespace Engine

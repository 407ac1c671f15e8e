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
    /// Nothing when there is no such entry.
    std::optional<std::string> Read(const std::string& name) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    mutable std::mutex _mutex;
};

}  // namespace Engine

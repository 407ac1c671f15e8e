#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Tools {

/// What goes into an archive: a file for each name. Whatever is wrong throws `std::runtime_error`, naming the file.
class PackingList {
public:
    /// Adds the entries of a text file: on each line a name, a tab and a file.
    void AddListed(const std::filesystem::path& list);
    /// Adds every file below `folder`, named by its path from there.
    void AddFolder(const std::filesystem::path& folder);

    /// Checks the JSON files' syntax, then replaces `archive`; after an error the old one is still whole.
    void Pack(const std::filesystem::path& archive) const;

private:
    void Add(const std::string& name, const std::filesystem::path& file);

    std::map<std::string, std::filesystem::path> _files;
};

}  // namespace Tools

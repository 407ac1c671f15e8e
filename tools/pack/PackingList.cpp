/*
 * Gathers a map from entry names to files and writes it out as one zip. Both ways of adding end in
 * Add, which turns down a name that is already there. Pack walks the map sorted by name, so the
 * order of adding leaves no mark on the archive.
 */
#include "pack/PackingList.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <zip.h>

namespace Tools {
namespace {

using Path = std::filesystem::path;

/// One date for all entries, so that the same content gives the same bytes.
constexpr std::time_t EntryTime = 946'728'000;

[[noreturn]] void Fail(const Path& file, const std::string& reason) {
    throw std::runtime_error(file.string() + ": " + reason);
}

std::ifstream Open(const Path& file) {
    std::ifstream stream(file);
    if (!stream) Fail(file, "cannot be read");
    return stream;
}

void CheckJson(const Path& file) {
    try {
        [[maybe_unused]] const auto document = nlohmann::json::parse(Open(file));
    } catch (const nlohmann::json::exception& error) {
        Fail(file, error.what());
    }
}

/// Entries are not compressed: the bulk of them is already, and both packing and loading are the quicker for it.
void Store(zip_t* archive, const std::string& name, const Path& file) {
    // The source notes only the path: libzip reads the contents in zip_close, so the files must
    // stay in place until then.
    zip_source_t* const source = zip_source_file(archive, file.c_str(), 0, 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // The archive owns a source only once it is added, so after a failure it is freed here.
        zip_source_free(source);
        Fail(file, zip_strerror(archive));
    }
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive, index, EntryTime, 0);
}

}  // namespace

void PackingList::AddListed(const Path& list) {
    std::ifstream lines = Open(list);
    for (std::string name, file; std::getline(lines, name, '\t') && std::getline(lines, file);) Add(name, file);
}

void PackingList::AddFolder(const Path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // From the folder "data", "data/ui/a.json" gets the name "ui/a.json".
        if (entry.is_regular_file()) Add(entry.path().lexically_relative(folder), entry.path());
    }
}

void PackingList::Pack(const Path& archive) const {
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                       zip_discard);
    if (!zip) Fail(archive, "cannot be written");
    for (const auto& [name, file] : _files) {
        if (name.ends_with(".json")) CheckJson(file);
        Store(zip.get(), name, file);
    }
    // A failed close leaves the handle open, so its error can still be read and the guard still
    // frees it.
    if (zip_close(zip.get()) != 0) Fail(archive, zip_strerror(zip.get()));
    // Closing has freed it.
    std::ignore = zip.release();
}

void PackingList::Add(const std::string& name, const Path& file) {
    // On a clash emplace keeps the first file and `entry` points to it, so the message can name
    // both.
    const auto [entry, added] = _files.emplace(name, file);
    if (!added) Fail(file, "would be " + name + ", as " + entry->second.string() + " is");
}

}  // namespace Tools

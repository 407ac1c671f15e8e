/*
 * Wraps a read-only libzip archive behind one mutex, which the name, size and content queries each
 * take for themselves. Extraction builds on those queries and holds no lock of its own between
 * them. The mutex is not recursive, so a method that holds it must not call another one that
 * locks.
 */
#include "engine/files/ZipReader.h"

#include <algorithm>

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

/// An entry may claim any size.
constexpr std::uintmax_t MostReserved = 16 << 20;

// With no archive to ask for its error text, the bare code is turned into one; `reason` copies it
// before zip_error_fini frees it.
zip* OpenArchive(const Path& path) {
    int code = 0;
    if (zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &code)) return archive;

    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw IoError(fmt::format("Cannot open {}: {}", path.string(), reason));
}

void MakeFolder(const Path& folder) {
    std::error_code error;
    create_directories(folder, error);
    if (error) throw IoError(fmt::format("Cannot make {}: {}", folder.string(), error.message()));
}

}  // namespace

// zip_discard closes the archive without writing anything back.
ZipReader::ZipReader(const Path& path) : _archive(OpenArchive(path), &zip_discard) {}

std::vector<std::string> ZipReader::EntryNames() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> names;
    for (zip_int64_t i = 0, count = zip_get_num_entries(_archive.get(), 0); i < count; ++i) {
        const char* const name = zip_get_name(_archive.get(), i, 0);
        // Skipping a nameless entry would shift the later names, and ExtractTo relies on name i
        // belonging to entry i.
        if (!name) throw IoError(zip_strerror(_archive.get()));
        names.emplace_back(name);
    }
    return names;
}

bool ZipReader::Contains(const std::string& name) const {
    const std::scoped_lock lock(_mutex);
    return zip_name_locate(_archive.get(), name.c_str(), 0) >= 0;
}

std::optional<std::string> ZipReader::Read(const std::string& name, std::size_t limit) const {
    // This must come before the lock below, because SizeOf takes the same mutex.
    const std::optional<std::uintmax_t> size = SizeOf(name);
    if (!size) return std::nullopt;

    const std::scoped_lock lock(_mutex);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(_archive.get(), name.c_str(), 0),
                                                                   &zip_fclose);
    if (!entry) throw IoError(fmt::format("Cannot read {}: {}", name, zip_strerror(_archive.get())));

    std::string bytes;
    // The claimed size steers only the reservation, up to 16 MiB; longer content still arrives, as
    // the string grows.
    bytes.reserve(std::min<std::uintmax_t>({*size, limit, MostReserved}));
    char chunk[1 << 14];
    // With a limit of 20000, full chunks ask for 16384, then 3616, then 0 bytes. Reading 0 ends
    // the loop, as does the end of the entry.
    while (const zip_int64_t count = zip_fread(entry.get(), chunk, std::min(sizeof chunk, limit - bytes.size()))) {
        if (count < 0) throw IoError(fmt::format("Cannot read {}: {}", name, zip_file_strerror(entry.get())));
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return bytes;
}

std::optional<std::uintmax_t> ZipReader::SizeOf(const std::string& name) const {
    const std::scoped_lock lock(_mutex);
    zip_stat_t entry;
    if (zip_stat(_archive.get(), name.c_str(), 0, &entry) != 0) return std::nullopt;
    return entry.size;
}

void ZipReader::ExtractTo(const Path& folder) const {
    const std::vector<std::string> names = EntryNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!StaysInside(names[i]) || IsLink(i)) {
            throw IoError(fmt::format("The entry '{}' leads out of the folder", names[i]));
        }
    }

    // A failure from here on leaves the entries that are already unpacked in place.
    MakeFolder(folder);
    for (const std::string& name : names) {
        if (name.ends_with('/')) {
            MakeFolder(folder / name);
        } else if (const std::optional<std::string> bytes = Read(name); bytes && Path(name).has_filename()) {
            WriteFile(folder / name, *bytes);
        } else {
            throw IoError(fmt::format("Cannot read the entry '{}'", name));
        }
    }
}

bool ZipReader::IsLink(std::size_t index) const {
    const std::scoped_lock lock(_mutex);
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(_archive.get(), index, 0, &system, &attributes);
    // Unix keeps the file mode in the upper 16 bits: 0xA1FF0000 becomes 0xA1FF, whose type bits
    // 0xA000 mean a symbolic link.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

}  // namespace Engine

#include "engine/files/ZipReader.h"

#include <fmt/format.h>
#include <zip.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

zip* OpenArchive(const Path& path) {
    int code = 0;
    if (zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &code)) return archive;

    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw IoError(fmt::format("Cannot open {}: {}", path.string(), reason));
}

}  // namespace

ZipReader::ZipReader(const Path& path) : _archive(OpenArchive(path), &zip_discard) {}

std::vector<std::string> ZipReader::EntryNames() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> names;
    for (zip_int64_t i = 0, count = zip_get_num_entries(_archive.get(), 0); i < count; ++i) {
        const char* const name = zip_get_name(_archive.get(), i, 0);
        if (!name) throw IoError(zip_strerror(_archive.get()));
        names.emplace_back(name);
    }
    return names;
}

bool ZipReader::Contains(const std::string& name) const {
    const std::scoped_lock lock(_mutex);
    return zip_name_locate(_archive.get(), name.c_str(), 0) >= 0;
}

std::optional<std::string> ZipReader::Read(const std::string& name) const {
    if (!Contains(name)) return std::nullopt;

    const std::scoped_lock lock(_mutex);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(_archive.get(), name.c_str(), 0),
                                                                   &zip_fclose);
    if (!entry) throw IoError(fmt::format("Cannot read {}: {}", name, zip_strerror(_archive.get())));

    std::string bytes;
    char chunk[1 << 14];
    while (const zip_int64_t count = zip_fread(entry.get(), chunk, sizeof chunk)) {
        if (count < 0) throw IoError(fmt::format("Cannot read {}: {}", name, zip_file_strerror(entry.get())));
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return bytes;
}

}  // namespace Engine

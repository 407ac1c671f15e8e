/*
 * Writes the pack to a zip in a temporary folder with libzip and returns the file's bytes.
 */
#include "tests/support/Zips.h"

#include <sys/stat.h>
#include <zip.h>

#include "tests/support/RuntimeTest.h"

namespace Tests {

std::string Zipped(const Pack& pack) {
    const TemporaryFolder folder;
    const Path file = folder.Get() / "pack.zip";
    zip_t* const zip = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : pack) {
        // libzip does not copy these bytes and reads them only in zip_close, so the pack must stay
        // unchanged until then.
        const auto index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
        // The Unix mode sits in the upper 16 bits of the attributes.
        if (name == "link") zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, S_IFLNK << 16u);
    }
    zip_close(zip);
    return ReadFile(file).value();
}

}  // namespace Tests

// orvane-pack ARCHIVE FOLDER: packs a folder into the app archive.

#include <filesystem>

#include <fmt/format.h>
#include <zip.h>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    zip_t* const archive = zip_open(argv[1], ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) return 1;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[2])) {
        if (!entry.is_regular_file()) continue;
        zip_file_add(archive, entry.path().lexically_relative(argv[2]).c_str(),
                     zip_source_file(archive, entry.path().c_str(), 0, 0), 0);
    }
    return zip_close(archive) == 0 ? 0 : 1;
}

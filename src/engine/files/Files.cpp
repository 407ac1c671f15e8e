/*
 * Reads and replaces whole files, and checks relative paths. Failures of the C calls are reported
 * through `errno`, which `LastError` turns into an `IoError`. A write goes to a draft that takes
 * the real name only as its last step.
 */
#include "engine/files/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File Open(const Path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), &std::fclose};
}

// Call this straight after the failure, before another call can change `errno`.
IoError LastError(std::string_view action, const Path& path) {
    return IoError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(errno)));
}

}  // namespace

bool IsFile(const Path& path) {
    std::error_code absent;
    return is_regular_file(path, absent);
}

std::optional<std::string> ReadFile(const Path& path) {
    const File file = Open(path, "rbe");
    // ENOTDIR means that a parent in the path is itself a file, so this file cannot exist either.
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file) throw LastError("read", path);

    std::string bytes;
    char chunk[1 << 14];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) bytes.append(chunk, count);
    // `fread` returns 0 both at the end and on failure; only `ferror` tells them apart.
    if (std::ferror(file.get())) throw LastError("read", path);
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
    static std::atomic<unsigned> writes = 0;
    // The process id and the counter keep simultaneous writers off each other's drafts. Lying in
    // the same folder lets `rename` replace the target in one step.
    const Path draft = fmt::format("{}.{}-{}.tmp", path.string(), ::getpid(), ++writes);

    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);

    const File file = Open(draft, "wbe");
    // The order matters: the bytes must reach the disk before the rename, or a crash could leave
    // the new name on incomplete content. Empty input skips `fwrite`, which would return 0 and
    // look like a failure.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0 &&
                         std::rename(draft.c_str(), path.c_str()) == 0;
    if (written) return;

    // Taken before the draft is removed, since that may overwrite `errno`.
    const IoError error = LastError("write", path);
    std::filesystem::remove(draft, ignored);
    throw error;
}

bool StaysInside(std::string_view relative) {
    // Only a whole ".." piece counts: "a/../b" is refused, "a..b" is not. A null character would
    // end the path early in C calls.
    return !relative.starts_with('/') && relative.find('\0') == std::string_view::npos &&
           std::ranges::count(Split(relative, '/'), "..") == 0;
}

}  // namespace Engine

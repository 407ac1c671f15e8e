/*
 * Swaps a folder for its draft, using hidden siblings whose names derive from the folder's own.
 * `Recover` can therefore find them after a crash, and it runs both before and after each swap.
 */
#include "engine/files/FolderSwap.h"

#include <cstdio>

#include <fcntl.h>
#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

Path Beside(const Path& folder, std::string_view role) {
    return folder.parent_path() / fmt::format(".{}.{}", folder.filename().string(), role);
}

Path DraftOf(const Path& folder) {
    return Beside(folder, "draft");
}

Path RetiredOf(const Path& folder) {
    return Beside(folder, "retired");
}

}  // namespace

void FolderSwap::Recover(const Path& folder) {
    std::error_code error;
    // A missing folder means that a swap stopped between its two renames, so the retired one
    // returns. It is deleted only once the folder exists.
    if (!exists(folder, error)) rename(RetiredOf(folder), folder, error);
    if (exists(folder, error)) remove_all(RetiredOf(folder), error);
    remove_all(DraftOf(folder), error);
}

FolderSwap::FolderSwap(Path folder) : _folder(std::move(folder)), _draft(DraftOf(_folder)) {
    Recover(_folder);
}

FolderSwap::~FolderSwap() {
    Recover(_folder);
}

void FolderSwap::Commit() {
    // The exchange is a single step and leaves the old folder under the draft's name.
    if (::renameat2(AT_FDCWD, _draft.c_str(), AT_FDCWD, _folder.c_str(), RENAME_EXCHANGE) == 0) return;

    // There is no old folder, or the file system cannot exchange two: `Recover` bridges the gap between these steps.
    std::error_code error;
    if (exists(_folder, error)) rename(_folder, RetiredOf(_folder), error);
    // If this fails, the old folder stays retired until the destructor's `Recover` moves it back.
    if (!error) rename(_draft, _folder, error);
    if (error) throw IoError(fmt::format("Cannot replace {}: {}", _folder.string(), error.message()));
}

void FolderSwap::RemoveOld() {
    // The old content is in either place, depending on how `Commit` went; removing a missing path
    // is no error.
    for (const Path& old : {_draft, RetiredOf(_folder)}) {
        std::error_code error;
        remove_all(old, error);
        if (error) throw IoError(error.message());
    }
}

}  // namespace Engine

#pragma once

#include "engine/files/Files.h"

namespace Engine {

/// Replaces a folder by one that is filled beside it, so that whatever happens the folder is whole: the old or the new.
class FolderSwap {
public:
    /// Clears up after a swap of this folder that the end of a process cut short.
    static void Recover(const Path& folder);

    /// `folder` has no slash at its end, and need not exist.
    explicit FolderSwap(Path folder);
    /// Throws away a draft that was not committed.
    ~FolderSwap();
    FolderSwap(const FolderSwap&) = delete;
    FolderSwap& operator=(const FolderSwap&) = delete;

    /// Where to make the new folder.
    const Path& Draft() const { return _draft; }

    /// Puts the draft in the folder's place. Throws `IoError`, and then the old folder is still there.
    void Commit();
    /// After `Commit`: deletes what the folder held before. Throws `IoError`.
    void RemoveOld();

private:
    Path _folder;
    Path _draft;
};

}  // namespace Engine

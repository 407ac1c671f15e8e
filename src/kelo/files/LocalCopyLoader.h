#pragma once

#include <cstdint>
#include <functional>

#include "engine/tasks/ThreadPool.h"
#include "kelo/files/IFileLoader.h"

namespace Orvane::Kelo::Core::FileManagement {

/// The base of the loaders that copy a packed file into the persistent data folder. A copy that is there already is
/// reused when it has the packed file's length. Once the file is local, it stays so for the process.
class LocalCopyLoader : public IFileLoader {
public:
    Task InitializeFile() final { return Load(Mode::Sequential); }
    Task InitializeFileAsync() final { return Load(Mode::Parallel); }
    std::string GetFilePath() const final { return IsLocal() ? _persistentDataPath.string() : ""; }

protected:
    enum class Mode { Sequential, Parallel };

    explicit LocalCopyLoader(Path persistentDataPath) : _persistentDataPath(std::move(persistentDataPath)) {}

    /// Where the app archive keeps a packed file.
    static std::string ArchivePathOf(const Path& filePath) { return ("Packed" / filePath).lexically_normal(); }

    bool IsLocal() const { return _isLocal || _copy.HasSucceeded(); }
    bool HasCopy() const;
    bool HasCopyOfLength(std::uintmax_t length) const;

    void ReuseCopy();
    /// `readPacked` owns its data, since it may run on a pool thread.
    Task Copy(Mode mode, std::function<std::string()> readPacked);

private:
    virtual Task MakeLocal(Mode mode) = 0;

    Task Load(Mode mode);

    Path _persistentDataPath;
    bool _isLocal = false;
    PoolJob _copy;
};

}  // namespace Orvane::Kelo::Core::FileManagement

#pragma once

#include <memory>

#include "bridges/media/ISaveMediaNativeHandler.h"

namespace SaveMedia {

/// Saves image and video files to the device's photo library.
class SaveMediaManager {
public:
    /// Throws `JavaError` when the host lacks its media class.
    SaveMediaManager() { SetupMediaSaveManager(); }

    void RequestPermissions() { _saveMediaNativeHandler->RequestPermissions(); }
    bool HasPhotoPermission() { return _saveMediaNativeHandler->HasPhotoPermissions(); }

    bool SaveImageToLibrary(const std::string& imageFilePath);
    bool SaveImageToLibrary(const std::string& imageFilePath, const std::string& albumName);
    bool SaveVideoToLibrary(const std::string& videoFilePath);
    bool SaveVideoToLibrary(const std::string& videoFilePath, const std::string& albumName);

    /// Whether there is a file at `path`. Logs why not.
    static bool ValidateData(const std::string& path);

private:
    void SetupMediaSaveManager();

    std::unique_ptr<ISaveMediaNativeHandler> _saveMediaNativeHandler;
};

}  // namespace SaveMedia

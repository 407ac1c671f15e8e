/*
 * Checks the path of an image or video before the platform's handler is asked to save it. The
 * constructor sets up the Android handler, and the save methods run `ValidateData` first. When
 * that check fails they return false without reaching the handler.
 */
#include "bridges/media/SaveMediaManager.h"

#include "bridges/media/SaveMediaNativeHandlerAndroid.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace SaveMedia {

using namespace Engine;

void SaveMediaManager::SetupMediaSaveManager() {
    // An exception from the handler's constructor passes on through the manager's own, so a fully
    // built manager has a handler.
    _saveMediaNativeHandler = std::make_unique<Android::SaveMediaNativeHandlerAndroid>();
}

bool SaveMediaManager::SaveImageToLibrary(const std::string& imageFilePath) {
    return ValidateData(imageFilePath) && _saveMediaNativeHandler->SaveImageToLibrary(imageFilePath);
}

bool SaveMediaManager::SaveImageToLibrary(const std::string& imageFilePath, const std::string& albumName) {
    return ValidateData(imageFilePath) && _saveMediaNativeHandler->SaveImageToLibrary(imageFilePath, albumName);
}

bool SaveMediaManager::SaveVideoToLibrary(const std::string& videoFilePath) {
    return ValidateData(videoFilePath) && _saveMediaNativeHandler->SaveVideoToLibrary(videoFilePath);
}

bool SaveMediaManager::SaveVideoToLibrary(const std::string& videoFilePath, const std::string& albumName) {
    return ValidateData(videoFilePath) && _saveMediaNativeHandler->SaveVideoToLibrary(videoFilePath, albumName);
}

bool SaveMediaManager::ValidateData(const std::string& path) {
    // Tested first so that an empty path gets its own message, not the one for a missing file.
    if (path.empty()) {
        Log::Error("Filename is null or empty!");
        return false;
    }
    // This only warns: a file without an extension still passes if it exists.
    if (!Path(path).has_extension()) {
        Log::Warning("'filename' doesn't have an extension, this might result in unexpected behaviour!");
    }
    if (!IsFile(path)) {
        Log::Error("File does not exist!");
        return false;
    }
    return true;
}

}  // namespace SaveMedia

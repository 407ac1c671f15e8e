/*
 * Forwards permission and save requests to a Java media object through one shared method, `Call`.
 * The constructor fetches the activity and creates the Java object once. The public methods then
 * supply a label and detail for the log, a Java method name and its arguments. Standard exceptions
 * during a call become a logged false, whereas those from the constructor reach whoever is
 * building the handler.
 */
#include "bridges/media/SaveMediaNativeHandlerAndroid.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace SaveMedia::Android {

using namespace Engine;

SaveMediaNativeHandlerAndroid::SaveMediaNativeHandlerAndroid()
    : _activity(CurrentPlatform().java->Activity()),
      _saveMedia(CurrentPlatform().java->FindClass(SaveMediaClassName)->New()) {}

void SaveMediaNativeHandlerAndroid::RequestPermissions() {
    // The result is dropped, so a failure of this call shows up only in the log.
    Call("RequestPermissions", "", SaveMediaRequestPermissionsMethod);
}

bool SaveMediaNativeHandlerAndroid::SaveImageToLibrary(const std::string& filePath) {
    return Call("SaveImageToLibrary", ": imageFilePath: " + filePath, SaveMediaSaveImageToLibraryMethod, {filePath});
}

bool SaveMediaNativeHandlerAndroid::SaveImageToLibrary(const std::string& filePath, const std::string& album) {
    return Call("SaveImageToLibrary", ": imageFilePath: " + filePath + " albumName: " + album,
                SaveMediaSaveImageToLibraryWithAlbumMethod, {filePath, album});
}

bool SaveMediaNativeHandlerAndroid::SaveVideoToLibrary(const std::string& filePath) {
    return Call("SaveVideoToLibrary", ": videoFilePath: " + filePath, SaveMediaSaveVideoToLibraryMethod, {filePath});
}

bool SaveMediaNativeHandlerAndroid::SaveVideoToLibrary(const std::string& filePath, const std::string& album) {
    return Call("SaveVideoToLibrary", ": videoFilePath: " + filePath + " album: " + album,
                SaveMediaSaveVideoToLibraryWithAlbumMethod, {filePath, album});
}

bool SaveMediaNativeHandlerAndroid::HasPhotoPermissions() {
    return Call("HasPhotoPermission", "", SaveMediaHasPhotoPermissionsMethod);
}

bool SaveMediaNativeHandlerAndroid::Call(std::string_view operation, std::string_view detail, std::string_view method,
                                         JavaArguments arguments) {
    Log::Info("[SaveMediaNativeHandlerAndroid] {}{}", operation, detail);
    try {
        // `arguments` is this call's own copy, so inserting into it does not affect the caller. A
        // save with an album ends up sending the activity, the path and the album, in that order.
        arguments.insert(arguments.begin(), _activity);
        // Only a Java true counts as success; another result gives false without an error in the
        // log.
        return _saveMedia->Call(method, arguments) == JavaValue(true);
    } catch (const std::exception& error) {
        Log::Error("[SaveMediaNativeHandlerAndroid] {}: {}", operation, error.what());
        return false;
    }
}

}  // namespace SaveMedia::Android

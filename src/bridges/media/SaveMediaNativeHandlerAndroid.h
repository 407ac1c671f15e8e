/*
 * Declares the photo library handler for Android, along with the names of the Java class and
 * methods that it uses. The public methods implement the interface and go through the private
 * `Call`, which puts the activity in front of their arguments. Both Java objects are held from
 * construction until the handler is destroyed.
 */
#pragma once

#include "bridges/media/ISaveMediaNativeHandler.h"
#include "engine/platform/Java.h"

namespace SaveMedia::Android {

/// Reaches the photo library through the host app's media object.
class SaveMediaNativeHandlerAndroid final : public ISaveMediaNativeHandler {
public:
    // These names are looked up as text at run time, so the compiler cannot notice when they and
    // the Java side differ. Change both together.
    static constexpr std::string_view SaveMediaClassName = "com.orvane.savemedia.SaveMedia";
    static constexpr std::string_view SaveMediaRequestPermissionsMethod = "RequestPermissions";
    static constexpr std::string_view SaveMediaSaveImageToLibraryMethod = "SaveImageToLibrary";
    // The album versions have Java names of their own and take the album after the path.
    static constexpr std::string_view SaveMediaSaveImageToLibraryWithAlbumMethod = "SaveImageToLibraryWithAlbum";
    static constexpr std::string_view SaveMediaSaveVideoToLibraryMethod = "SaveVideoToLibrary";
    static constexpr std::string_view SaveMediaSaveVideoToLibraryWithAlbumMethod = "SaveVideoToLibraryWithAlbum";
    static constexpr std::string_view SaveMediaHasPhotoPermissionsMethod = "HasPhotoPermissions";

    /// Throws `JavaError` when the host lacks the class.
    SaveMediaNativeHandlerAndroid();

    void RequestPermissions() override;
    bool SaveImageToLibrary(const std::string& filePath) override;
    bool SaveImageToLibrary(const std::string& filePath, const std::string& album) override;
    bool SaveVideoToLibrary(const std::string& filePath) override;
    bool SaveVideoToLibrary(const std::string& filePath, const std::string& album) override;
    bool HasPhotoPermissions() override;

private:
    /// Logs `operation` with `detail`, then calls `method` with the activity before `arguments`.
    bool Call(std::string_view operation, std::string_view detail, std::string_view method,
              Engine::JavaArguments arguments = {});

    std::shared_ptr<Engine::JavaObject> _activity;
    // The single instance on which `Call` invokes the methods, which makes them instance methods
    // and not static ones.
    std::shared_ptr<Engine::JavaObject> _saveMedia;
};

}  // namespace SaveMedia::Android

#pragma once

#include <string>

namespace SaveMedia {

/// The device's photo library. A failure is logged and reported as false.
class ISaveMediaNativeHandler {
public:
    virtual ~ISaveMediaNativeHandler() = default;

    virtual void RequestPermissions() = 0;
    virtual bool SaveImageToLibrary(const std::string& filePath) = 0;
    virtual bool SaveImageToLibrary(const std::string& filePath, const std::string& album) = 0;
    virtual bool SaveVideoToLibrary(const std::string& filePath) = 0;
    virtual bool SaveVideoToLibrary(const std::string& filePath, const std::string& album) = 0;
    virtual bool HasPhotoPermissions() = 0;
};

}  // namespace SaveMedia

#pragma once

#include <functional>

#include "sim/phone/Devices.h"
#include "sim/phone/PhoneJava.h"

namespace Sim {

/// The Java classes of the app that embeds the module: the message channel, the settings page and the photo library.
class HostApp {
public:
    struct SavedMedia {
        bool isVideo = false;
        std::string path;
        std::string album;

        bool operator==(const SavedMedia&) const = default;
    };

    HostApp(PhoneJava& java, PhonePermissions& permissions);
    HostApp(const HostApp&) = delete;

    /// Hears each string that the module sends.
    std::function<void(const std::string& message)> onMessage;

    int settingsPageVisits = 0;
    std::vector<SavedMedia> photoLibrary;

private:
    /// `method` as one that takes the activity first, and that does not exist for any other call.
    PhoneJava::Method OnActivity(std::size_t argumentCount, PhoneJava::Method method);
    PhoneJava::Method Saver(bool isVideo, bool withAlbum);

    PhoneJava& _java;
    PhonePermissions& _permissions;
};

}  // namespace Sim

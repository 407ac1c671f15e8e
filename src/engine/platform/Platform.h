#pragma once

#include <string>

#include "engine/files/Files.h"

namespace Engine {

class ARService;
class Clock;
class Compass;
class Gyroscope;
class InputDevice;
class JavaVm;
class Links;
class LocationService;
class Permissions;
class Preferences;
class Screen;
class SoundOutput;
class Webcams;

enum class PlatformKind { Android, IOS, Editor, Desktop };

struct DeviceInfo {
    std::string model;
    /// "Handheld" or "Desktop".
    std::string type;
    std::string operatingSystem;
    std::string appVersion;
};

struct Folders {
    Path persistentData;
    Path temporaryCache;
    /// The zip of the shipped content.
    Path appArchive;
    /// Laid over the archive; may be empty.
    Path contentOverlay;
    /// The packed files as an ordinary folder, where a platform has one. On Android they are only in the archive.
    Path packedFiles;
    /// Where the app's native libraries are.
    Path nativeLibraries;
};

/// All that differs by device. The host fills it in, leaves no service out, and keeps it and them alive for as long
/// as the `Runtime`.
struct Platform {
    PlatformKind kind = PlatformKind::Desktop;
    DeviceInfo device;
    Folders folders;

    ARService* ar = nullptr;
    Clock* clock = nullptr;
    Compass* compass = nullptr;
    Gyroscope* gyroscope = nullptr;
    InputDevice* input = nullptr;
    JavaVm* java = nullptr;
    Links* links = nullptr;
    LocationService* location = nullptr;
    Permissions* permissions = nullptr;
    Preferences* preferences = nullptr;
    Screen* screen = nullptr;
    SoundOutput* sound = nullptr;
    Webcams* webcams = nullptr;
};

/// The platform of the running `Runtime`.
const Platform& CurrentPlatform();

}  // namespace Engine

/*
 * Builds the folder layout from the setup and hands the phone's own parts to `platform` as plain
 * pointers. Those pointers lead into this object, so `platform` is usable only while the phone
 * exists.
 */
#include "sim/phone/Phone.h"

namespace Sim {

Phone::Phone(const PhoneSetup& setup) : preferences(setup.dataFolder / "preferences.json") {
    platform.kind = Engine::PlatformKind::Android;
    platform.device = {.model = "Orvane Simulated Phone",
                       .type = "Handheld",
                       .operatingSystem = "Android OS 14",
                       .appVersion = ORVANE_VERSION};
    // Absolute paths keep the data folders in place if the working directory changes later.
    platform.folders = {.persistentData = absolute(setup.dataFolder / "files"),
                        .temporaryCache = absolute(setup.dataFolder / "cache"),
                        .appArchive = setup.appFolder / "orvane.zip",
                        .contentOverlay = setup.contentOverlay,
                        .nativeLibraries = setup.appFolder};
    // This also creates `dataFolder` itself, where the preferences file belongs; `preferences` was
    // constructed before that.
    create_directories(platform.folders.persistentData);
    create_directories(platform.folders.temporaryCache);

    platform.ar = &ar;
    platform.clock = &clock;
    platform.compass = &compass;
    platform.gyroscope = &gyroscope;
    platform.input = &input;
    platform.java = &java;
    platform.links = &links;
    platform.location = &location;
    platform.permissions = &permissions;
    platform.preferences = &preferences;
    platform.screen = &screen;
    platform.sound = &speaker;
    platform.webcams = &webcams;
}

// Only the clock moves here; the AR service changes state in its own `Advance`.
void Phone::Advance(std::chrono::nanoseconds step) {
    clock.Advance(step);
}

}  // namespace Sim

#pragma once

#include "engine/platform/Platform.h"
#include "sim/phone/Devices.h"
#include "sim/phone/HostApp.h"
#include "sim/phone/PhoneAR.h"
#include "sim/phone/PhoneJava.h"
#include "sim/phone/PhoneLinks.h"
#include "sim/phone/PhoneSensors.h"
#include "sim/phone/PhoneSpeaker.h"
#include "sim/phone/PhoneWebcams.h"

namespace Sim {

struct PhoneSetup {
    /// Holds the persistent data, the cache and the preferences.
    Engine::Path dataFolder;
    /// Holds the app archive and the native library.
    Engine::Path appFolder;
    /// Laid over the app archive; may be empty.
    Engine::Path contentOverlay;
};

/// An Android phone with the host app on it. The module sees it as `platform`; a host works its parts.
class Phone {
public:
    explicit Phone(const PhoneSetup& setup);

    /// Lets time pass on the phone. The host calls it before each frame.
    void Advance(std::chrono::nanoseconds step);

    PhoneClock clock;
    PhoneInput input;
    PhoneJava java;
    PhoneLinks links;
    PhonePermissions permissions;
    PhonePreferences preferences;
    PhoneScreen screen;
    PhoneSpeaker speaker;
    PhoneWebcams webcams{clock};
    HostApp hostApp{java, permissions};

    PhoneBody body;
    PhoneAR ar{body, clock};
    PhoneCompass compass{body, clock};
    PhoneGyroscope gyroscope{body};
    PhoneLocation location{body, clock};

    Engine::Platform platform;
};

}  // namespace Sim

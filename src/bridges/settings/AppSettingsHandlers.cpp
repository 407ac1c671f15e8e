/*
 * Opens the app's page in the system settings, through a Java class on Android and a URL scheme on
 * iOS.
 */
#include "bridges/settings/AppSettingsHandlers.h"

#include "engine/platform/Java.h"
#include "engine/platform/Links.h"

namespace Orvane::Native {

void AndroidAppSettingsHandler::OpenSettings() {
    Log::Info("AndroidAppSettingsHandler: OpenSettings");
    // Both the class lookup and the call are covered, so a standard exception from either is
    // logged and the caller carries on.
    try {
        JavaVm& java = *CurrentPlatform().java;
        java.FindClass(AndroidNativeAppSettingsClass)->CallStatic(AndroidAppSettingsMethod, {java.Activity()});
    } catch (const std::exception& error) {
        Log::Error("AndroidAppSettingsHandler: Failed to open settings: {}: {}", TypeName(typeid(error)), error.what());
    }
}

void iOSAppSettingsHandler::OpenSettings() {
    Log::Info("iOSAppSettingsHandler: OpenSettings");
    CurrentPlatform().links->OpenInBrowser("app-settings:");
}

}  // namespace Orvane::Native

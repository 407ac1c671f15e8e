package com.orvane.nativeappsettings;

import com.orvane.module.HostActivity;

/** The module's way to the app's page in the system settings. */
public final class AndroidNativeAppSettings {
    private AndroidNativeAppSettings() {}

    public static void openAppSettings(HostActivity activity) {
        activity.openAppSettings();
    }
}

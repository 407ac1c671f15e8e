package com.orvane.module;

import java.nio.file.Path;

/** What the screen that shows the module does for it. */
public interface HostActivity {
    void openAppSettings();

    void requestPhotoPermission();

    boolean hasPhotoPermission();

    /** {@code album} is null for the library's main one. Returns whether the file was saved. */
    boolean addToPhotoLibrary(Path file, boolean isVideo, String album);
}

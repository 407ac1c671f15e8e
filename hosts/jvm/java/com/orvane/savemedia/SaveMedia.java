package com.orvane.savemedia;

import com.orvane.module.HostActivity;
import java.nio.file.Path;

/** The module's way to the photo library. It calls these methods by name. */
public final class SaveMedia {
    public void RequestPermissions(HostActivity activity) {
        activity.requestPhotoPermission();
    }

    public boolean HasPhotoPermissions(HostActivity activity) {
        return activity.hasPhotoPermission();
    }

    public boolean SaveImageToLibrary(HostActivity activity, String path) {
        return save(activity, path, false, null);
    }

    public boolean SaveImageToLibraryWithAlbum(HostActivity activity, String path, String album) {
        return save(activity, path, false, album);
    }

    public boolean SaveVideoToLibrary(HostActivity activity, String path) {
        return save(activity, path, true, null);
    }

    public boolean SaveVideoToLibraryWithAlbum(HostActivity activity, String path, String album) {
        return save(activity, path, true, album);
    }

    private static boolean save(HostActivity activity, String path, boolean isVideo, String album) {
        return activity.hasPhotoPermission() && activity.addToPhotoLibrary(Path.of(path), isVideo, album);
    }
}

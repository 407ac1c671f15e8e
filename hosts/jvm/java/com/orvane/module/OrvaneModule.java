package com.orvane.module;

import java.util.Objects;

/**
 * The running module. There is one at a time, and the thread that starts it runs its frames and closes it.
 *
 * <p>The synchronized methods may be called from any thread, and from inside the module's own calls to the host.
 * What they pass on arrives with the next frame; once the module is closed they do nothing.
 */
public final class OrvaneModule implements AutoCloseable {
    public enum TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED }

    static {
        System.loadLibrary("orvane");
    }

    private final Thread frameThread = Thread.currentThread();
    private long handle;
    private boolean inFrame;
    private boolean closing;

    /** Starts the module. {@code contentFolder} is laid over the shipped content, and may be null. */
    public OrvaneModule(HostActivity activity, String dataFolder, String contentFolder) {
        synchronized (OrvaneModule.class) {
            handle = nativeStart(Objects.requireNonNull(activity), Objects.requireNonNull(dataFolder), contentFolder);
        }
    }

    /** Runs one frame, that many nanoseconds after the one before. The module's calls to the host come from here. */
    public void runFrame(long nanoseconds) {
        requireFrameThread();
        if (closing || inFrame) throw new IllegalStateException(closing ? "The module is closed" : "A frame is running");
        inFrame = true;
        try {
            nativeRunFrame(handle, Math.max(nanoseconds, 0));
        } finally {
            inFrame = false;
            if (closing) close();
        }
    }

    /** Delivers a string to that method of the scene object of that name. */
    public synchronized void sendMessage(String objectName, String method, String message) {
        if (handle != 0) nativeSend(handle, objectName, method, message);
    }

    /** In pixels of the 1080 x 2400 screen, from its bottom left corner. */
    public synchronized void touch(int finger, TouchPhase phase, float x, float y) {
        if (handle != 0) nativeTouch(handle, finger, phase.ordinal(), x, y);
    }

    public synchronized void pressBack() {
        if (handle != 0) nativeBack(handle);
    }

    public synchronized void setPaused(boolean paused) {
        if (handle != 0) nativeSetPaused(handle, paused);
    }

    public synchronized void setFocused(boolean focused) {
        if (handle != 0) nativeSetFocused(handle, focused);
    }

    /** Tells the module whether the app may use the camera, as it may at first. */
    public void setCameraPermission(boolean granted) {
        requireFrameThread();
        if (handle != 0) nativeSetCameraPermission(handle, granted);
    }

    /** Shuts the module down; from inside a frame, as soon as that frame is over. */
    @Override
    public void close() {
        requireFrameThread();
        closing = true;
        if (inFrame) return;

        long ending;
        synchronized (this) {
            ending = handle;
            handle = 0;
        }
        synchronized (OrvaneModule.class) {
            if (ending != 0) nativeShutDown(ending);
        }
    }

    private void requireFrameThread() {
        if (Thread.currentThread() != frameThread) throw new IllegalStateException("Not the module's own thread");
    }

    private static native long nativeStart(Object activity, String dataFolder, String contentFolder);
    private static native void nativeShutDown(long handle);
    private static native void nativeRunFrame(long handle, long nanoseconds);
    private static native void nativeSend(long handle, String objectName, String method, String message);
    private static native void nativeTouch(long handle, int finger, int phase, float x, float y);
    private static native void nativeBack(long handle);
    private static native void nativeSetPaused(long handle, boolean paused);
    private static native void nativeSetFocused(long handle, boolean focused);
    private static native void nativeSetCameraPermission(long handle, boolean granted);
}

package com.orvane.example;

import com.orvane.module.HostActivity;
import com.orvane.module.OrvaneModule;
import com.orvane.nativecommunicationbridge.AndroidNativeCommunicationBridge;
import java.nio.file.Path;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;

/**
 * {@code ExampleHost DATA [snapquest] [tndrel]}: for each code, starts the module and sends in a visitor who has
 * refused the camera. They press start, open the settings and leave by the back key. Prints all that the host hears.
 */
public final class ExampleHost implements HostActivity {
    private static final long FRAME = 1_000_000_000 / 60;
    private static final Map<String, Integer> START_BUTTON_Y = Map.of("snapquest", 800, "tndrel", 650);
    private static final int SETTINGS_BUTTON_Y = 1080;

    private final Set<String> heard = new HashSet<>();

    public static void main(String[] arguments) {
        for (int i = 1; i < arguments.length; ++i) new ExampleHost().visit(arguments[0], arguments[i]);
    }

    private void visit(String dataFolder, String code) {
        try (OrvaneModule module = new OrvaneModule(this, dataFolder, null)) {
            AndroidNativeCommunicationBridge.setListener(message -> {
                note(message);
                if (message.equals("ludra_ready")) {
                    AndroidNativeCommunicationBridge.sendMessage(module, "{\"name\":\"" + code + "\",\"title\":\"🐦\"}");
                }
            });
            module.setCameraPermission(false);
            runUntil(module, "app_ready");

            tap(module, 540, START_BUTTON_Y.get(code));
            tap(module, 540, SETTINGS_BUTTON_Y);
            module.pressBack();
            runUntil(module, "app_exit");
        }
    }

    private void runUntil(OrvaneModule module, String message) {
        for (int frame = 0; !heard.remove(message); ++frame) {
            if (frame == 1200) throw new IllegalStateException("The module did not send " + message);
            module.runFrame(FRAME);
        }
    }

    private static void tap(OrvaneModule module, float x, float y) {
        module.touch(0, OrvaneModule.TouchPhase.BEGAN, x, y);
        module.touch(0, OrvaneModule.TouchPhase.ENDED, x, y);
        for (int frame = 0; frame < 60; ++frame) module.runFrame(FRAME);
    }

    private void note(String event) {
        System.out.println(event);
        heard.add(event);
    }

    @Override
    public void openAppSettings() {
        note("(opens the settings)");
    }

    @Override
    public void requestPhotoPermission() {
        note("(asks for the photo permission)");
    }

    @Override
    public boolean hasPhotoPermission() {
        return true;
    }

    @Override
    public boolean addToPhotoLibrary(Path file, boolean isVideo, String album) {
        note("(saves the " + (isVideo ? "video " : "image ") + file.getFileName() + " to " + album + ")");
        return true;
    }
}

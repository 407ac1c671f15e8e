import com.orvane.module.HostActivity;
import com.orvane.nativecommunicationbridge.AndroidNativeCommunicationBridge;
import java.nio.file.Path;

/** An activity that remembers all that reaches it. */
public final class Probe implements HostActivity {
    private String heard = "";

    public Probe() {
        AndroidNativeCommunicationBridge.setListener(this::hear);
    }

    public static int codePointAt(String text, int index) {
        return text.codePointAt(index);
    }

    public String takeHeard() {
        String taken = heard;
        heard = "";
        return taken;
    }

    @Override
    public void openAppSettings() {
        hear("settings");
    }

    @Override
    public void requestPhotoPermission() {
        hear("request");
    }

    @Override
    public boolean hasPhotoPermission() {
        return true;
    }

    @Override
    public boolean addToPhotoLibrary(Path file, boolean isVideo, String album) {
        hear(file.getFileName() + " " + isVideo + " " + album);
        return true;
    }

    private void hear(String event) {
        heard += event + ";";
    }
}

package com.orvane.nativecommunicationbridge;

import com.orvane.module.OrvaneModule;
import java.util.function.Consumer;

/** The host's end of the message channel. */
public final class AndroidNativeCommunicationBridge {
    private static volatile Consumer<String> listener = message -> {};

    private AndroidNativeCommunicationBridge() {}

    /** {@code newListener} hears each of the module's strings, on the module's thread. */
    public static void setListener(Consumer<String> newListener) {
        listener = newListener;
    }

    /** The module listens once it has said "ludra_ready". */
    public static void sendMessage(OrvaneModule module, String message) {
        module.sendMessage("NativeCommunicationBridge", "OnMessageReceived", message);
    }

    /** Called by the module. */
    public static void receiveMessageFromLudra(String message) {
        listener.accept(message);
    }
}

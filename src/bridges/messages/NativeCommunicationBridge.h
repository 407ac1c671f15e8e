#pragma once

#include <functional>

#include "ar/helpers/SingletonComponent.h"

namespace Orvane::Native {

enum class NativeCommunicationBridgeMessageType { StartApp, ExitApp, PauseLudra, ResumeLudra };

/// The text channel to and from the host app, which addresses this component's object by its name.
class NativeCommunicationBridge final : public AR::SingletonComponent<NativeCommunicationBridge> {
public:
    using Handler = std::function<void(const std::string& message)>;

    static constexpr std::string_view NativeCommunicationBridgeNameSpace = "com.orvane.nativecommunicationbridge";
    static constexpr std::string_view NativeCommunicationBridgeClass =
        "com.orvane.nativecommunicationbridge.AndroidNativeCommunicationBridge";
    static constexpr std::string_view NativeCommunicationBridgeClassReceiveMessageFromLudraMethod =
        "receiveMessageFromLudra";

    /// The one callback that hears every message; it replaces any earlier one.
    void RegisterMessageHandlerCallback(Handler callback) { _messageHandlerCallback = std::move(callback); }

    /// `handler` hears exactly that text, each time it arrives. Throws `ArgumentError` when the text has one already.
    void RegisterMessageHandler(const std::string& message, Handler handler);
    void UnregisterMessageHandler(const std::string& message) { _messageHandlers.erase(message); }

    /// Throws `JavaError` when the host lacks its class or method.
    void SendMessageToNative(std::string_view message);
    /// Also makes `handler` the handler of that same text.
    void SendMessageToNative(const std::string& message, Handler handler);
    static void SendMessageToAndroid(std::string_view message);

    void OnMessageReceived(const std::string& message);

private:
    void Awake() override;
    void OnDestroy() override;
    bool OnHostCall(std::string_view method, const std::string& argument) override;

    std::map<std::string, Handler> _messageHandlers;
    Handler _messageHandlerCallback;
};

}  // namespace Orvane::Native

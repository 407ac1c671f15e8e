/*
 * Carries text between this program and the host app. Outgoing text goes to a static Java method.
 * Incoming text enters through `OnHostCall` and reaches `OnMessageReceived`, which runs the
 * general callback and then the handler registered for that exact text.
 */
#include "bridges/messages/NativeCommunicationBridge.h"

#include "engine/platform/Java.h"

namespace Orvane::Native {

void NativeCommunicationBridge::Awake() {
    Log::Info("NativeCommunicationBridge: Awake");
}

void NativeCommunicationBridge::OnDestroy() {
    Log::Info("NativeCommunicationBridge: OnDestroy");
}

void NativeCommunicationBridge::RegisterMessageHandler(const std::string& message, Handler handler) {
    // `emplace` leaves an existing entry alone, so the earlier handler is still in place after the
    // throw.
    if (!_messageHandlers.emplace(message, std::move(handler)).second) {
        throw ArgumentError(fmt::format("The message '{}' has a handler already", message));
    }
}

void NativeCommunicationBridge::SendMessageToNative(std::string_view message) {
    SendMessageToAndroid(message);
}

void NativeCommunicationBridge::SendMessageToNative(const std::string& message, Handler handler) {
    // Any old handler goes first, since registering a taken text throws. Sending comes last so
    // that a reply arriving at once finds the new handler.
    UnregisterMessageHandler(message);
    RegisterMessageHandler(message, std::move(handler));
    SendMessageToAndroid(message);
}

void NativeCommunicationBridge::SendMessageToAndroid(std::string_view message) {
    CurrentPlatform()
        .java->FindClass(NativeCommunicationBridgeClass)
        ->CallStatic(NativeCommunicationBridgeClassReceiveMessageFromLudraMethod, {std::string(message)});
}

bool NativeCommunicationBridge::OnHostCall(std::string_view method, const std::string& argument) {
    if (method != "OnMessageReceived") return false;
    OnMessageReceived(argument);
    return true;
}

void NativeCommunicationBridge::OnMessageReceived(const std::string& message) {
    Log::Info("OnMessageReceived: {}", message);

    // Both are called through copies, since they may replace themselves.
    if (const Handler callback = _messageHandlerCallback) callback(message);
    // Looked up after the callback has run, so a handler that the callback adds or removes already
    // counts for this message.
    if (const auto entry = _messageHandlers.find(message); entry != _messageHandlers.end()) {
        // An empty handler can be registered, and calling it would throw, so it is skipped.
        if (const Handler handler = entry->second) handler(message);
    }
}

}  // namespace Orvane::Native

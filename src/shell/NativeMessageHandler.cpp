/*
 * Turns JSON messages from the host into running templates. Start registers HandleNativeMessage
 * with the bridge; each message is checked, read, matched by code against the template table and
 * launched. The application's ready and finished callbacks then go back to the host as messages.
 * The running template is held in _activeTemplate, which is emptied before a launch and when the
 * template finishes.
 */
#include "shell/NativeMessageHandler.h"

#include "bridges/messages/NativeCommunicationBridge.h"
#include "framework/application/SharedTemplateTools.h"

namespace Main::Scripts {
namespace {

using Orvane::Native::NativeCommunicationBridge;

void Trace(std::string_view step) {
    LogHelpers::Log(fmt::format("[{}] {}", NativeMessageHandler::TAG, step), LogHelpers::LogColorWhite);
}

/// Nothing when the JSON holds no object. A member that is not a string counts as missing.
std::optional<SetTemplateData> ReadRequest(std::string_view message) {
    // Parsing throws on bad syntax, so the text must have passed IsValidJson first.
    const Json json = Json::Parse(message);
    if (!json.IsObject()) return std::nullopt;
    const auto text = [&](std::string_view key) { return json[key].IsString() ? json[key].AsString() : ""; };
    return SetTemplateData{text("name"), text("title")};
}

}  // namespace

void NativeMessageHandler::Describe(Fields& fields) {
    fields("_templateManager", _templateManager);
    fields("_templatesRoot", _templatesRoot);
    // Each table entry names its own field, so a template added to the table needs no change here.
    for (Template& entry : _templates) fields(entry.field, entry.prefabName);
}

void NativeMessageHandler::Awake() {
    Trace("Awake");
    _templateManager->SetActive(false);
}

void NativeMessageHandler::Start() {
    Trace("Start");
    // MainBootStrap announces readiness at the end of the frame, by which time this registration
    // must be done.
    NativeCommunicationBridge::Instance()->RegisterMessageHandlerCallback(
        Bind(this, &NativeMessageHandler::HandleNativeMessage));
}

// Checks syntax only. A bare number or a list passes here and is turned away later by ReadRequest.
bool NativeMessageHandler::IsValidJson(std::string_view text) {
    try {
        Json::Parse(text);
        return true;
    } catch (const JsonSyntaxError&) {
        return false;
    }
}

void NativeMessageHandler::HandleNativeMessage(const std::string& message) {
    Trace("HandleNativeMessage: " + message);
    if (!IsValidJson(message)) return Trace("HandleNativeMessage: invalid message json: " + message);

    const std::optional<SetTemplateData> request = ReadRequest(message);
    if (!request) return Trace("HandleNativeMessage: the message is not a json object: " + message);
    Trace("HandleNativeMessage: " + request->name + ", " + request->title);

    // The member is cleared before the object is destroyed, so code that runs during the
    // destruction finds no active template.
    DestroyImmediate(std::exchange(_activeTemplate, nullptr));

    for (Template& candidate : _templates) {
        // Case does not matter: a request for "SnapQuest" starts "snapquest".
        if (EqualsIgnoringCase(candidate.code, request->name)) return Launch(candidate, request->title);
    }
    Trace("HandleNativeMessage: Unknown template: " + request->name);
}

void NativeMessageHandler::Launch(Template& chosen, const std::string& parameters) {
    chosen.prefab = SharedTemplateTools::LoadResourcesPrefab(chosen.prefabName);
    _activeTemplate = Instantiate(chosen.prefab, _templatesRoot);
    _activeTemplate->SetName(std::string(chosen.code));

    AbstractApplication& application = *_activeTemplate->GetComponent<AbstractApplication>();
    // The parameters go in before the callbacks are attached, so the host cannot hear of readiness
    // ahead of them.
    application.SetParameters(parameters);
    application.OnAppFinished(Bind(this, &NativeMessageHandler::OnTemplateFinished));
    application.OnAppReady(Bind(this, &NativeMessageHandler::OnTemplateReady));
}

void NativeMessageHandler::OnTemplateReady() {
    Trace("OnTemplateReady");
    NativeCommunicationBridge::Instance()->SendMessageToNative(NATIVE_COMMUNICATION_BRIDGE_APP_READY);
}

void NativeMessageHandler::OnTemplateFinished() {
    Trace("OnTemplateFinished");
    // The template is gone before the host is told, so a new request may follow at once.
    DestroyImmediate(std::exchange(_activeTemplate, nullptr));
    NativeCommunicationBridge::Instance()->SendMessageToNative(NATIVE_COMMUNICATION_BRIDGE_APP_EXIT);
}

}  // namespace Main::Scripts

/*
 * Offers the templates as buttons and runs the one that is pressed. Start builds the buttons from
 * the designer's list and asks for the camera permission. A press creates the template below
 * _templatesRoot, listens for its end and hides the list; the finished callback destroys the
 * template and shows the list again. The running template is held in currTemplate between those
 * two calls.
 */
#include "shell/TemplateManager.h"

#include "bridges/messages/NativeCommunicationBridge.h"
#include "engine/platform/Permissions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/application/SharedTemplateTools.h"

namespace Main::Scripts {
namespace {

void Trace(std::string_view step) {
    LogHelpers::Log(fmt::format("[{}] {}", TemplateManager::TAG, step), LogHelpers::LogColorWhite);
}

}  // namespace

void TemplateManager::TemplateItem::Describe(Fields& fields) {
    fields("name", name);
    fields("active", active);
    fields("experienceStartPrefabName", experienceStartPrefabName);
    fields("icon", icon);
}

// These are the fields that a designer fills in. The buttons and the current template are made at
// run time and are left out.
void TemplateManager::Describe(Fields& fields) {
    fields("_buttonPrefab", _buttonPrefab);
    fields("_templatesRoot", _templatesRoot);
    fields("_buttonContainer", _buttonContainer);
    fields("_camera", _camera);
    fields("_templates", _templates);
}

void TemplateManager::Awake() {
    Trace("Awake");
    Utils::CheckObject(_buttonPrefab, "_buttonPrefab");
    Utils::CheckObject(_templatesRoot, "_templatesRoot");
    Utils::CheckObject(_buttonContainer, "_buttonContainer");
    Utils::CheckObject(_camera, "_camera");
    Orvane::Native::NativeCommunicationBridge::Instance()->SetEnabled(true);
}

void TemplateManager::OnEnable() {
    Trace("OnEnable");
}

void TemplateManager::Start() {
    Trace("Start");
    BuildButtons();
    RequestPermissions();
}

void TemplateManager::OnDisable() {
    Trace("OnDisable");
}

void TemplateManager::BuildButtons() {
    _buttons.clear();
    // Each item gets a button, inactive ones too, so _buttons keeps the order and length of
    // _templates.
    for (const TemplateItem& item : _templates) _buttons.push_back(MakeButton(item));
}

Ref<Button> TemplateManager::MakeButton(const TemplateItem& item) {
    SceneObject& object = *Instantiate(_buttonPrefab, _buttonContainer);
    const Ref<Button> button = object.GetComponent<Button>();
    // The item is captured by value, because the press comes long after the loop that passed it
    // in. Later changes to _templates do not reach the button.
    button->onClick.Add(this, [this, item] { StartTemplate(item); });

    object.SetName(item.name);
    object.GetComponentInChildren<Label>()->SetText(item.name);
    // Without an "Icon" child or a texture, the button keeps the look of its prefab.
    if (const Ref<SceneObject> icon = object.Find("Icon"); icon && item.icon) {
        icon->GetComponent<Image>()->sprite = item.icon;
    }
    object.SetActive(item.active);
    return button;
}

void TemplateManager::RequestPermissions() {
    Trace("RequestPermissions");
    Permissions& permissions = *CurrentPlatform().permissions;
    // Asks only when the permission is missing, and does not wait for the answer.
    if (!permissions.IsGranted(Permissions::Camera)) permissions.Request(Permissions::Camera);
}

void TemplateManager::StartTemplate(const TemplateItem& item) {
    currTemplate =
        Instantiate(SharedTemplateTools::LoadResourcesPrefab(item.experienceStartPrefabName), _templatesRoot);
    currTemplate->SetName(item.name);

    const Ref<AbstractApplication> application = currTemplate->GetComponent<AbstractApplication>();
    // This check comes before ShowList(false), so a failure here leaves the list on screen.
    if (!application) throw Error("Unable to Find Template Application!");
    application->OnAppFinished(Bind(this, &TemplateManager::OnTemplateFinished));
    ShowList(false);
}

void TemplateManager::OnTemplateFinished() {
    // Empties currTemplate in the same step, so that no handle to the destroyed template stays
    // behind.
    Destroy(std::exchange(currTemplate, nullptr));
    ShowList(true);
}

// Buttons and camera go on and off together. It is the camera's whole object that is switched,
// with whatever else it carries.
void TemplateManager::ShowList(bool show) {
    _buttonContainer->SetActive(show);
    _camera->Owner().SetActive(show);
}

}  // namespace Main::Scripts

/*
 * Ties the tracking overlay's widgets to their fields and works two of its buttons. The fields are
 * filled by name, then Awake checks references and hooks up the hide and settings buttons, and
 * from then on the setters write what a caller reports into the labels and the indicator. What is
 * shown or hidden is kept in the scene objects themselves, not in a flag here.
 */
#include "framework/overlays/SPSTrackingUI.h"

namespace Templates::Shared {
namespace {

// Flips whatever state the object is in now, so a tap stays in step after ShowDisplayUI has shown
// or hidden the same container.
void SwitchShown(SceneObject& object) {
    object.SetActive(!object.IsActiveSelf());
}

}  // namespace

void SPSTrackingUI::Describe(Fields& fields) {
    fields("uiPanel", uiPanel);
    fields("displayContainer", displayContainer);
    fields("meshVisualizationModeButton", meshVisualizationModeButton);
    fields("meshVisualizationModeButtonText", meshVisualizationModeButtonText);
    fields("cubeWallToggle", cubeWallToggle);
    fields("infoPanel", infoPanel);
    fields("infoText", infoText);
    fields("hideUIButton", hideUIButton);
    fields("spsSettingsButton", spsSettingsButton);
    fields("spsSettingsText", spsSettingsText);
    fields("loadIndicatorImage", loadIndicatorImage);
    fields("startButton", startButton);
}

void SPSTrackingUI::SetLoadIndicatorColor(const Color& color) {
    if (loadIndicatorImage) loadIndicatorImage->color = color;
}

void SPSTrackingUI::SetSPSSettingsText(const Orvane::Kelo::SPS::SPSConfigSettings& settings) {
    spsSettingsText->SetText(settings.ToString());
}

void SPSTrackingUI::SetMeshVisualizationModeText(std::string_view text) {
    meshVisualizationModeButtonText->SetText(fmt::format("<b>Mesh:</b> <i>{}</i>", text));
}

void SPSTrackingUI::Awake() {
    Utils::CheckObject(uiPanel, "uiPanel");
    Utils::CheckObject(meshVisualizationModeButton, "meshVisualizationModeButton");
    Utils::CheckObject(meshVisualizationModeButtonText, "meshVisualizationModeButtonText");
    Utils::CheckObject(cubeWallToggle, "cubeWallToggle");
    Utils::CheckObject(infoPanel, "infoPanel");
    Utils::CheckObject(infoText, "infoText");
    Utils::CheckObject(hideUIButton, "hideUIButton");
    Utils::CheckObject(spsSettingsButton, "spsSettingsButton");
    Utils::CheckObject(spsSettingsText, "spsSettingsText");

    // The checks above come first because both Add calls go through these button references; a
    // missing one is then reported by its name.
    hideUIButton->onClick.Add(this, [this] { SwitchShown(*displayContainer); });
    spsSettingsButton->onClick.Add(this, [this] { SwitchShown(spsSettingsText->Owner()); });
}

}  // namespace Templates::Shared

#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/Prelude.h"
#include "sps/config/SPSConfigSettings.h"

namespace Templates::Shared {

/// The component of "Prefabs/UI/Developer/TrackingOverlay", which shows a developer how spatial positioning fares.
/// It works its hide and settings buttons itself. For the rest a listener is an owner and an action, as in `Event`.
class SPSTrackingUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowDisplayUI(bool show) { displayContainer->SetActive(show); }
    void SetButtonPanelActive(bool active) { uiPanel->SetActive(active); }
    /// Does nothing in an overlay without an indicator.
    void SetLoadIndicatorColor(const Color& color);
    void SetInfoText(std::string_view text) { infoText->SetText(text); }
    void SetSPSSettingsText(const Orvane::Kelo::SPS::SPSConfigSettings& settings);

    Ref<Toggle> CubeWallToggle() const { return cubeWallToggle; }
    /// The listeners hear of it as they would of a tap.
    void SetCubeWallToggle(bool on) { cubeWallToggle->SetIsOn(on); }
    void AddCubeWallToggleListener(auto* owner, auto action) {
        cubeWallToggle->onValueChanged.Add(owner, std::move(action));
    }

    void ShowStartButton(bool show) { startButton->Owner().SetActive(show); }
    void AddStartButtonListener(auto* owner, auto action) { startButton->onClick.Add(owner, std::move(action)); }
    void RemoveStartButtonListener(auto* owner, auto method) { startButton->onClick.Remove(owner, method); }

    void SetMeshVisualizationModeText(std::string_view text);
    void AddMeshVisualizationModeButtonListener(auto* owner, auto action) {
        meshVisualizationModeButton->onClick.Add(owner, std::move(action));
    }

private:
    void Awake() override;

    Ref<SceneObject> uiPanel;
    Ref<SceneObject> displayContainer;
    Ref<Button> meshVisualizationModeButton;
    Ref<Label> meshVisualizationModeButtonText;
    Ref<Toggle> cubeWallToggle;
    Ref<SceneObject> infoPanel;
    Ref<Label> infoText;
    Ref<Button> hideUIButton;
    Ref<Button> spsSettingsButton;
    Ref<Label> spsSettingsText;
    Ref<Image> loadIndicatorImage;
    Ref<Button> startButton;
};

}  // namespace Templates::Shared

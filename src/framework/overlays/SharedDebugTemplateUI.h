/*
 * Implements the debug overlay interface on top of widgets that are loaded by name. Setters pass
 * their value straight to a widget, while getters hand widgets out for the template to read or
 * listen to. The text, panel and quit calls need the widgets that Awake checks for.
 */
#pragma once

#include "framework/overlays/ISharedDebugTemplateUI.h"

namespace Templates::Shared {

/// The component of "Prefabs/UI/Developer/DebugOverlay". It only shows: the template listens to the toggles.
class SharedDebugTemplateUI final : public Component, public ISharedDebugTemplateUI {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> DebugPanel() const override { return _debugPanel; }
    Ref<Label> DebugText() const override { return _debugText; }
    Ref<Image> BearingArrowImage() const override { return _bearingArrowImage; }
    Ref<Toggle> DebugToggle() const override { return _debugToggle; }
    Ref<Image> LoadIndicatorImage() const override { return _loadIndicatorImage; }

    void SetDebugText(std::string_view text) override { _debugText->SetText(text); }
    void SetLoadIndicator(const Color& color) override;
    void ToggleDebug(bool isOn) override { _debugPanel->SetActive(isOn); }
    /// This overlay has no axes to show.
    void ToggleAxes(bool /*isOn*/) override {}
    void SetOrvaneARMain(Ref<OrvaneARMain> component) override { _orvaneARMain = component; }
    // Reads the toggle as it stands now, so a switch turned back before the caller asks counts as
    // no request.
    bool QuitTemplate() const override { return _quit->IsOn(); }

private:
    void Awake() override;
    void Start() override;

    Ref<SceneObject> _debugPanel;
    Ref<Label> _debugText;
    Ref<Image> _bearingArrowImage;
    Ref<Toggle> _debugToggle;
    Ref<Toggle> _axesToggle;
    Ref<Toggle> _quit;
    Ref<Image> _loadIndicatorImage;

    // Not loaded with the widgets: it comes from SetOrvaneARMain or from the search in Start.
    Ref<OrvaneARMain> _orvaneARMain;
};

}  // namespace Templates::Shared

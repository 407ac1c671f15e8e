#pragma once

#include "ar/OrvaneARMain.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/Prelude.h"

namespace Templates::Shared {

/// A general overlay for the developer builds of a template, which decides what its text and its arrow mean.
class ISharedDebugTemplateUI {
public:
    virtual Ref<SceneObject> DebugPanel() const = 0;
    virtual Ref<Label> DebugText() const = 0;
    virtual Ref<Image> BearingArrowImage() const = 0;
    virtual Ref<Toggle> DebugToggle() const = 0;
    virtual Ref<Image> LoadIndicatorImage() const = 0;

    virtual void SetDebugText(std::string_view text) = 0;
    /// Does nothing in an overlay without an indicator.
    virtual void SetLoadIndicator(const Color& color) = 0;
    /// Shows or hides the debug panel.
    virtual void ToggleDebug(bool isOn) = 0;
    virtual void ToggleAxes(bool isOn) = 0;
    virtual void SetOrvaneARMain(Ref<OrvaneARMain> component) = 0;
    /// Whether the developer has asked to quit. The quitting is the caller's.
    virtual bool QuitTemplate() const = 0;

protected:
    ~ISharedDebugTemplateUI() = default;
};

}  // namespace Templates::Shared

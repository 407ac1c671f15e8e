#pragma once

#include "experiences/fennick/FennickExperienceData.h"
#include "experiences/fennick/loop/Tappable.h"
#include "experiences/fennick/tuning/FennickDebugUI.h"
#include "framework/adjustment/AdjustmentPanel.h"

namespace Fennick::Scripts {

/// The tuning mode, for use on site: one panel changes the game's rules as it runs, the other moves the structure
/// and its characters. The shipped game never makes one.
class DebugModeManager final : public Object {
public:
    using AdjustmentPanel = Templates::Shared::UI::Scripts::AdjustmentPanel;

    DebugModeManager(Asset<FennickExperienceData> experienceData, Ref<FennickDebugUI> debugUI,
                     Ref<AdjustmentPanel> adjustmentPanel, std::vector<Ref<SceneObject>> transforms);

    /// Shows the adjustment panel, or else the rules.
    void Start(bool adjustmentMode);
    /// Hides both.
    void Reset();

private:
    void InitializeDebugUI();
    void NewTransformSelected(Ref<SceneObject> selection);
    void OnFreezeButton() { _currentTappable->OnTapped(); }
    void OnStartAnimationButton() { _currentTappable->TriggerDebug(); }

    Asset<FennickExperienceData> _experienceData;
    Ref<AdjustmentPanel> _adjustmentPanel;
    Ref<FennickDebugUI> _debugUI;
    Ref<GameLoop::Tappable> _currentTappable;
};

}  // namespace Fennick::Scripts

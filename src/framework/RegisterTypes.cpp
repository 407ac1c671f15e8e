/*
 * Adds the component types of the framework folders to the registry, so that content can refer to
 * them. The calls follow the order of the folders in the includes above. A new component needs its
 * header included here and its type named in one of the calls.
 */
#include "framework/RegisterTypes.h"

#include "framework/adjustment/AdjustmentPanel.h"
#include "framework/audio/AudioManager.h"
#include "framework/debug/DebugController.h"
#include "framework/overlays/SPSTrackingUI.h"
#include "framework/overlays/SharedDebugTemplateUI.h"
#include "framework/stencil/StencilOcclusionFeature.h"
#include "framework/ui/ConfirmationModal.h"
#include "framework/ui/EndingPanel.h"
#include "framework/ui/PopIn.h"
#include "framework/ui/StartPanel.h"
#include "framework/ui/UICountdown.h"
#include "framework/ui/UILeaderboardEntry.h"
#include "framework/ui/UITimer.h"
#include "framework/widgets/LoadingSpinnerControl.h"
#include "framework/widgets/OnboardVideoPlayer.h"
#include "framework/widgets/QuickTimeEventSystem.h"
#include "framework/widgets/RhythmButton.h"
#include "framework/widgets/VideoLoader.h"

namespace Templates::Shared {

void RegisterTypes(Engine::TypeRegistry& types) {
    // The three adjusters have no include of their own here; they come in through the panel's
    // header.
    types.Add<UI::Scripts::AdjustmentPanel, UI::Scripts::AxisAdjuster, UI::Scripts::TransformAdjuster,
              UI::Scripts::VectorAdjuster>();
    types.Add<AudioManager>();
    types.Add<DebugController>();
    types.Add<SharedDebugTemplateUI, SPSTrackingUI>();
    types.Add<StencilOcclusion::StencilOcclusionFeature>();
    types.Add<ConfirmationModal, EndingPanel, PopIn, StartPanel, UICountdown, UILeaderboardEntry, UITimer>();
    types.Add<LoadingSpinnerControl, OnboardVideoPlayer, QuickTimeEventSystem, RhythmButton, VideoLoader>();
}

}  // namespace Templates::Shared

#include "framework/RegisterTypes.h"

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

namespace Templates::Shared {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<AudioManager>();
    types.Add<DebugController>();
    types.Add<SharedDebugTemplateUI, SPSTrackingUI>();
    types.Add<StencilOcclusion::StencilOcclusionFeature>();
    types.Add<ConfirmationModal, EndingPanel, PopIn, StartPanel, UICountdown, UILeaderboardEntry, UITimer>();
}

}  // namespace Templates::Shared

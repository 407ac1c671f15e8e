/*
 * Registers the application, its UI, the scene components and the animator's state behaviours, so
 * that content can create them.
 */
#include "experiences/fennick/RegisterTypes.h"

#include "experiences/fennick/FennickApplication.h"
#include "experiences/fennick/loop/StateBehaviours.h"
#include "experiences/fennick/tuning/FennickDebugUI.h"

namespace Fennick::Scripts {

void RegisterTypes(Engine::TypeRegistry& types) {
    using namespace WhackAMole::StateMachine;

    types.Add<FennickApplication, FennickUI, GameUI>();
    types.Add<FennickEnvironment, FennickStructure, GameLoop::Tappable>();
    // Content refers to the type by this string, so changing it breaks content that already uses
    // it.
    types.AddAs<WhackAMole::LookAtCamera>("FennickLookAtCamera");
    types.Add<DashOutSfxOnEnter, ExitTriggerOnExit, HoverDashSFXOnEnter, HoverState, LookAtDisableOnEnter,
              LookAtEnableOnEnter, TappableDisableOnClipEnd, TappableDisableOnEnter, TappableEnableOnEnter>();
    types.Add<FennickDebugUI, MinMaxInputField>();
}

}  // namespace Fennick::Scripts

/*
 * Lists the component types of every experience for the content system. `RegisterTypes` adds the
 * shared ones itself and then calls one helper for each experience. The types are template
 * arguments, so one that is renamed or removed stops the build here.
 */
#include "experiences/RegisterTypes.h"

#include "experiences/common/behaviours/ConfettiLookAt.h"
#include "experiences/common/behaviours/LookAtCamera.h"
#include "experiences/common/behaviours/StandeeActivation.h"
#include "experiences/common/queueline/Plumage.h"
#include "experiences/drizzet/DrizzetApplication.h"
#include "experiences/drizzet/DrizzetBirdsFlyer.h"
#include "experiences/drizzet/DrizzetEnvironment.h"
#include "experiences/fennick/FennickApplication.h"
#include "experiences/fennick/loop/StateBehaviours.h"
#include "experiences/fennick/tuning/FennickDebugUI.h"
#include "experiences/moraby/ButterflyChangeMaterial.h"
#include "experiences/moraby/MorabyApplication.h"
#include "experiences/moraby/MorabyEnvironment.h"
#include "experiences/skovia/DressUp.h"
#include "experiences/skovia/SkoviaApplication.h"
#include "experiences/skovia/SkoviaEnvironment.h"
#include "experiences/tandrel/TandrelApplication.h"

namespace Templates::Experiences {
namespace {

// The using directive ends with the function, which keeps the names of one experience out of the
// others' helpers. The same holds for each helper below.
void RegisterSkovia(TypeRegistry& types) {
    using namespace ::Skovia::Scripts;
    types.Add<SkoviaApplication, SkoviaUI, SkoviaEnvironment>();
    types.Add<SkoviaBirdFlyer, DressUp>();
}

void RegisterDrizzet(TypeRegistry& types) {
    using namespace ::Drizzet::Scripts;
    // The shared base names, such as application, UI and environment, carry the experience's own
    // prefix, so they stay distinct in the one registry.
    types.Add<DrizzetApplication, DrizzetUI, DrizzetEnvironment>();
    types.Add<DrizzetBirdsFlyer, DrizzetTouchControl, DrizzetPuller, DrizzetBalloon>();
}

void RegisterMoraby(TypeRegistry& types) {
    using namespace ::Moraby::Scripts;
    types.Add<MorabyApplication, MorabyUI, MorabyEnvironment>();
    types.Add<MorabyButterfly, MorabyButterflySpawner, ButterflyChangeMaterial>();
}

// `TandrelApplication.h` is the only Tandrel header that is included for these three.
void RegisterTandrel(TypeRegistry& types) {
    using namespace ::Tandrel::Scripts;
    types.Add<TandrelApplication, TandrelUI, TandrelEnvironment>();
}

// The leading colons are needed, since a bare `Fennick` would find `Templates::Fennick` from in
// here. The second directive depends on the first, which brings the alias `WhackAMole` into view.
void RegisterFennick(TypeRegistry& types) {
    using namespace ::Fennick::Scripts;
    using namespace WhackAMole::StateMachine;
    types.Add<FennickApplication, FennickUI, GameUI, FennickEnvironment>();
    types.Add<FennickStructure, GameLoop::Tappable>();
    // This `LookAtCamera` is a different type from the shared one registered in `RegisterTypes`,
    // so it gets a name of its own. Content that means this one has to use that name.
    types.AddAs<WhackAMole::LookAtCamera>("FennickLookAtCamera");
    types.Add<DashOutSfxOnEnter, ExitTriggerOnExit, HoverDashSFXOnEnter, HoverState, LookAtDisableOnEnter,
              LookAtEnableOnEnter, TappableDisableOnClipEnd, TappableDisableOnEnter, TappableEnableOnEnter>();
    types.Add<FennickDebugUI, MinMaxInputField>();
}

}  // namespace

void RegisterTypes(TypeRegistry& types) {
    // No experience's namespace is opened here, so `LookAtCamera` means the shared type.
    types.Add<ConfettiLookAt, LookAtCamera, StandeeActivation, Plumage>();
    RegisterSkovia(types);
    RegisterDrizzet(types);
    RegisterMoraby(types);
    RegisterTandrel(types);
    RegisterFennick(types);
}

}  // namespace Templates::Experiences

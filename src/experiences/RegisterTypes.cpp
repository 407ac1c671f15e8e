#include "experiences/RegisterTypes.h"

#include "experiences/common/behaviours/ConfettiLookAt.h"
#include "experiences/common/behaviours/LookAtCamera.h"
#include "experiences/common/behaviours/StandeeActivation.h"
#include "experiences/common/queueline/Plumage.h"
#include "experiences/drizzet/DrizzetApplication.h"
#include "experiences/drizzet/DrizzetBirdsFlyer.h"
#include "experiences/fennick/RegisterTypes.h"
#include "experiences/moraby/ButterflyChangeMaterial.h"
#include "experiences/moraby/MorabyApplication.h"
#include "experiences/moraby/MorabyEnvironment.h"
#include "experiences/skovia/DressUp.h"
#include "experiences/skovia/SkoviaApplication.h"
#include "experiences/skovia/SkoviaEnvironment.h"
#include "experiences/tandrel/TandrelApplication.h"

namespace Templates::Experiences {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<::ConfettiLookAt, ::LookAtCamera, ::StandeeActivation>();
    types.Add<Plumage>();
    Fennick::Scripts::RegisterTypes(types);

    using namespace Drizzet::Scripts;
    types.Add<DrizzetApplication, DrizzetBalloon, DrizzetBirdsFlyer, DrizzetEnvironment, DrizzetPuller,
              DrizzetTouchControl, DrizzetUI>();

    using namespace Tandrel::Scripts;
    types.Add<TandrelApplication, TandrelEnvironment, TandrelUI>();

    types.Add<Moraby::Scripts::MorabyApplication, Moraby::Scripts::MorabyButterfly,
              Moraby::Scripts::MorabyButterflySpawner, Moraby::Scripts::MorabyEnvironment, Moraby::Scripts::MorabyUI,
              ButterflyChangeMaterial>();

    using namespace Skovia::Scripts;
    types.Add<SkoviaApplication, SkoviaUI, SkoviaEnvironment, SkoviaBirdFlyer, DressUp>();
}

}  // namespace Templates::Experiences

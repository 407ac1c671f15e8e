#include "experiences/RegisterTypes.h"

#include "experiences/common/queueline/Plumage.h"
#include "experiences/drizzet/DrizzetApplication.h"
#include "experiences/drizzet/DrizzetBirdsFlyer.h"

namespace Templates::Experiences {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<Plumage>();

    using namespace Drizzet::Scripts;
    types.Add<DrizzetApplication, DrizzetBalloon, DrizzetBirdsFlyer, DrizzetEnvironment, DrizzetPuller,
              DrizzetTouchControl, DrizzetUI>();
}

}  // namespace Templates::Experiences

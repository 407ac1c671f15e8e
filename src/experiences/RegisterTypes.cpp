#include "experiences/RegisterTypes.h"

#include "experiences/common/queueline/Plumage.h"

namespace Templates::Experiences {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<Plumage>();
}

}  // namespace Templates::Experiences

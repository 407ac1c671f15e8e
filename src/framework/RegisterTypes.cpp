#include "framework/RegisterTypes.h"

#include "framework/audio/AudioManager.h"

namespace Templates::Shared {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<AudioManager>();
}

}  // namespace Templates::Shared

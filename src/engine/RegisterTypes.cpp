#include "engine/RegisterTypes.h"

#include "engine/audio/AudioSource.h"

namespace Engine {

void RegisterTypes(TypeRegistry& types) {
    types.Add<AudioSource>();
}

}  // namespace Engine

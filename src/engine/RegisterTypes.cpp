#include "engine/RegisterTypes.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

void RegisterTypes(TypeRegistry& types) {
    types.Add<Animator>();
    types.Add<AudioSource>();
}

}  // namespace Engine

#include "engine/RegisterTypes.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/xr/ARCameraManager.h"
#include "engine/xr/ARSession.h"
#include "engine/xr/XROrigin.h"

namespace Engine {

void RegisterTypes(TypeRegistry& types) {
    types.Add<Animator>();
    types.Add<Camera, MeshRenderer, ParticleSystem>();
    types.Add<AudioSource>();
    types.Add<ARSession, ARCameraManager, XROrigin>();
}

}  // namespace Engine

/*
 * Passes the wanted occlusion modes to the running session with every update, so a session that
 * starts later gets them too, and withdraws them when disabled.
 */
#include "engine/xr/AROcclusionManager.h"

#include "engine/xr/ARSession.h"

namespace Engine {

std::shared_ptr<Texture> AROcclusionManager::HumanStencilTexture() const {
    ARSessionService* const session = ARSession::Running();
    return session ? session->Surroundings().HumanStencil() : nullptr;
}

void AROcclusionManager::Update() {
    if (ARSessionService* session = ARSession::Running()) session->Surroundings().SetOcclusionModes(requested);
}

void AROcclusionManager::OnDisable() {
    // Default modes have everything disabled.
    if (ARSessionService* session = ARSession::Running()) session->Surroundings().SetOcclusionModes({});
}

}  // namespace Engine

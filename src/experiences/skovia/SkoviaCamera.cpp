/*
 * Decides which birds are in the viewfinder and what a press on the shutter brings.
 * UpdateViewfinder refills the list of birds, and TakeBirdPhoto picks the nearest from it and
 * reports through one of two callbacks, which must be set before a bird can be hit. Both share the
 * reticle material, which shows a bird in frame as well as a failed photo.
 */
#include "experiences/skovia/SkoviaCamera.h"

#include "engine/physics/Physics.h"

namespace Skovia::Scripts {

void SkoviaCamera::InjectDependencies(Ref<Camera> camera, const SkoviaExperienceData::CameraData& cameraData,
                                      Asset<Material> reticleMaterial, Asset<Material> flashMaterial,
                                      Ref<AudioManager> audioManager) {
    _experienceCamera = camera;
    _cameraData = cameraData;
    _reticleMaterial = std::move(reticleMaterial);
    _flashMaterial = std::move(flashMaterial);
    _audioManager = audioManager;

    // So that a crowded viewfinder does not make a frame allocate.
    constexpr std::size_t Crowd = 128;
    _hits.reserve(Crowd);
    _birdsInFrame.reserve(Crowd);
}

const SkoviaCamera::Birds& SkoviaCamera::UpdateViewfinder() {
    Physics::BoxCastAll(_experienceCamera->Owner().GetPose(), _cameraData.cameraBoxCastSize, _hits);

    _birdsInFrame.clear();
    for (const Ref<Collider>& hit : _hits) {
        const Ref<SkoviaBirdFlyer> bird = hit->Owner().GetComponent<SkoviaBirdFlyer>();
        if (bird && !bird->BirdUntargetable()) _birdsInFrame.push_back(bird);
    }
    _reticleMaterial->SetInt("_isBirdInFrame", _birdsInFrame.empty() ? 0 : 1);
    return _birdsInFrame;
}

void SkoviaCamera::TakeBirdPhoto() {
    // With a cooldown of 1 second, a photo at 5.0 blocks a press at 5.6 but not one at 6.0. A miss
    // starts the cooldown too.
    if (Time::Now() - _lastPhotoTime < _cameraData.photoCooldownTime) return;
    _lastPhotoTime = Time::Now();
    SetOff(*_flashMaterial);

    const Ref<SkoviaBirdFlyer> bird = NearestBirdInFrame();
    if (!bird) {
        _audioManager->PlaySFX(SFX_EVENT::SFX_SK_Miss);
        return SetOff(*_reticleMaterial);
    }

    _audioManager->PlaySFX(SFX_EVENT::SFX_SK_Shutter);
    // With the default chance of 0.35, a draw of 0.8 is a photo and one of 0.2 an escape.
    if (Random::Value() > _cameraData.birdEscapesChance) return birdPhotoTaken(bird);
    SetOff(*_reticleMaterial);
    birdEscapedPhoto(bird);
}

Ref<SkoviaBirdFlyer> SkoviaCamera::NearestBirdInFrame() const {
    const Vec3 lens = _experienceCamera->Owner().Position();
    Ref<SkoviaBirdFlyer> nearest;
    float nearestDistance = 999999;
    for (const Ref<SkoviaBirdFlyer>& bird : _birdsInFrame) {
        // The list dates from the last viewfinder update, so a bird may have gone or been
        // photographed since.
        if (!bird || bird->BirdWasPhotographed()) continue;
        if (const float distance = glm::distance(lens, bird->Owner().Position()); distance < nearestDistance) {
            nearest = bird;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace Skovia::Scripts

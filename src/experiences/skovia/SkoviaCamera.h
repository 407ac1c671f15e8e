#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "experiences/skovia/SkoviaBirdFlyer.h"

namespace Skovia::Scripts {

/// The visitor's photo camera. It knows which birds are in the viewfinder, and what comes of a press on the shutter.
class SkoviaCamera final : public Object {
public:
    using Birds = std::vector<Ref<SkoviaBirdFlyer>>;

    void InjectDependencies(Ref<Camera> camera, const SkoviaExperienceData::CameraData& cameraData,
                            Asset<Material> reticleMaterial, Asset<Material> flashMaterial,
                            Ref<AudioManager> audioManager);

    /// Finds the birds in the viewfinder, and tells the reticle whether there are any.
    const Birds& UpdateViewfinder();

    /// Goes by the last update of the viewfinder. A press within the cooldown does nothing.
    void TakeBirdPhoto();

    std::function<void(Ref<SkoviaBirdFlyer>)> birdPhotoTaken;
    std::function<void(Ref<SkoviaBirdFlyer>)> birdEscapedPhoto;

private:
    Ref<SkoviaBirdFlyer> NearestBirdInFrame() const;
    /// Starts the effect that the material's shader times from this moment.
    void SetOff(Material& effect) const { effect.SetFloat(_cameraData.cameraTimeParameter, Time::Now()); }

    Ref<Camera> _experienceCamera;
    SkoviaExperienceData::CameraData _cameraData;
    Asset<Material> _reticleMaterial;
    Asset<Material> _flashMaterial;
    Ref<AudioManager> _audioManager;

    Birds _birdsInFrame;
    /// Kept for its memory.
    std::vector<Ref<Collider>> _hits;
    float _lastPhotoTime = 0;
};

}  // namespace Skovia::Scripts

#pragma once

#include "ar/helpers/Utils.h"
#include "engine/render/Camera.h"
#include "engine/xr/ARCameraManager.h"
#include "engine/xr/ARSession.h"
#include "engine/xr/XROrigin.h"

namespace Orvane::AR {

/// The root of the AR object tree: it knows the session and the four cameras, and brings the session up.
class ARContainer final : public Component {
public:
    static constexpr bool OnePerObject = true;

    static constexpr ARSessionState DefaultSessionState = ARSessionState::None;
    /// Seconds of game time, once for the session service and once more for tracking.
    static constexpr float ARSessionTimeout = 10;
    static constexpr float ARSessionResetDelay = 0.1f;

    void Describe(Fields& fields) override;

    Ref<ARSession> GetARSession() const { return _arSession; }
    Ref<XROrigin> ARSessionOrigin() const { return _arSessionOrigin; }
    Ref<ARCameraManager> GetARCameraManager() const { return _arCameraManager; }
    Ref<Camera> ARCamera() const { return _arCamera; }
    Ref<Camera> ARVFXCamera() const { return _arVFXCamera; }
    Ref<Camera> AROcclusionCamera() const { return _arOcclusionCamera; }
    Ref<Camera> ARPostProcessCamera() const { return _arPostProcessCamera; }

    /// True once a bring-up has reached tracking, and still true when tracking is lost afterwards.
    bool IsARSessionInitialized() const { return _isARSessionInitialized; }

    /// Ends with the session tracking, or after one call of `failureCallback`.
    Task InitializeARSession(Utils::FailureCallbackDelegate failureCallback);
    Task ReinitializeARSession(Utils::FailureCallbackDelegate failureCallback);
    /// Resets a session that is tracking, and waits without a limit until it tracks again.
    Task ResetARSession();

    void Enable();
    void Disable();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Task InstallConfigurationChooser();

    Ref<ARSession> _arSession;
    Ref<XROrigin> _arSessionOrigin;
    Ref<ARCameraManager> _arCameraManager;
    Ref<Camera> _arCamera;
    Ref<Camera> _arVFXCamera;
    Ref<Camera> _arOcclusionCamera;
    Ref<Camera> _arPostProcessCamera;

    bool _isARSessionInitialized = false;
};

}  // namespace Orvane::AR

#pragma once

#include <memory>
#include <string>

#include "ar/AbstractFeature.h"
#include "kelo/cameras/CameraFactory.h"
#include "kelo/runtime/IKeloRuntime.h"

namespace Engine {
class ARSessionService;
struct ARNativeHandles;
}  // namespace Engine

namespace Orvane::AR {
class OrvaneARMain;
}

namespace Orvane::Kelo::Core {

/// Owns the native engine for the life of a template: starts it on wake, ticks it, suspends it with the app and
/// destroys it. It also brings the AR session up, and hands the session to the engine. It sits beside `OrvaneARMain`.
class KeloMain final : public AR::AbstractFeature {
public:
    /// Hands a model's description to the engine. Not before this has woken.
    void RegisterModel(const std::string& spec);

    int GetImageWidth() const { return CameraSource().GetImageWidth(); }
    int GetImageHeight() const { return CameraSource().GetImageHeight(); }

    bool GetPlatformLogging() const { return platformLogs; }
    void SetPlatformLogging(bool setLogging);

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;
    void OnDestroy() override;

    void ListenToEngineLogs();
    Task BringUpSession();
    void HandOverSession(const ARNativeHandles& handles);
    void OnFrameCaptured(const Texture& texture);

    // Each throws `NullReferenceError` while there is none.
    IKeloRuntime& NativeEngine() const;
    ICameraInterface& CameraSource() const;
    ARSessionService& SessionService() const;

    bool profilerEnabled = false;
    /// Shows the webcam in the editor; optional.
    Ref<RawImage> rawImage;
    /// Routes the engine's metrics to the engine log.
    bool debugEngineLogs = false;
    bool platformLogs = true;

    Ref<AR::OrvaneARMain> _orvaneARMain;
    std::unique_ptr<IKeloRuntime> _keloRuntime;
    std::unique_ptr<ICameraInterface> _cameraInterface;
    bool _loggingEngineLogs = false;
    bool _engineCreated = false;
};

}  // namespace Orvane::Kelo::Core

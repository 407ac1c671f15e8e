#include "kelo/KeloMain.h"

#include "ar/OrvaneARMain.h"
#include "ar/helpers/Utils.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/xr/ARSession.h"
#include "kelo/runtime/KeloCoreBindings.h"
#include "kelo/runtime/KeloRuntime.h"

namespace Orvane::Kelo::Core {
namespace {

void WriteToEngineLog(std::string_view text) {
    Log::Info(text);
}

}  // namespace

void KeloMain::RegisterModel(const std::string& spec) {
    NativeEngine().RegisterModel(spec);
}

void KeloMain::SetPlatformLogging(bool setLogging) {
    platformLogs = setLogging;
    if (platformLogs) {
        NativeEngine().EnablePlatformLogging();
    } else {
        NativeEngine().DisablePlatformLogging();
    }
}

void KeloMain::Describe(Fields& fields) {
    fields("profilerEnabled", profilerEnabled);
    fields("rawImage", rawImage);
    fields("debugEngineLogs", debugEngineLogs);
    fields("platformLogs", platformLogs);
}

void KeloMain::Awake() {
    Log::Info("KeloMain awake start.");
    _orvaneARMain = Owner().GetComponent<AR::OrvaneARMain>();
    _keloRuntime = std::make_unique<KeloRuntime>();
    if (debugEngineLogs) ListenToEngineLogs();
    SetPlatformLogging(platformLogs);

    _cameraInterface = CameraFactory::CreateCameraInterface(_orvaneARMain->GetARContainer()->ARCamera(), rawImage,
                                                            Bind(this, &KeloMain::OnFrameCaptured));
    if (rawImage) rawImage->Owner().SetActive(false);

    NativeEngine().Create();
    _engineCreated = true;
    NativeEngine().Start();
    if (profilerEnabled) KeloCoreBindings::StartProfiler();
    Log::Info("KeloMain awake end.");
}

void KeloMain::OnEnable() {
    Log::Info("KeloMain enabled start.");
    CameraSource().Start();
    Log::Info("KeloMain enabled end.");
}

void KeloMain::Start() {
    StartTask(BringUpSession());
}

void KeloMain::Update() {
    NativeEngine().Update(Time::Delta());
    CameraSource().Update();
}

void KeloMain::OnApplicationPause(bool paused) {
    if (!_engineCreated) return;
    if (paused) {
        NativeEngine().OnApplicationSuspended();
    } else {
        NativeEngine().OnApplicationResume();
    }
}

void KeloMain::OnDisable() {
    Log::Info("KeloMain disable start.");
    CameraSource().Stop();
    Log::Info("KeloMain disable end.");
}

void KeloMain::OnDestroy() {
    if (_loggingEngineLogs) {
        NativeEngine().RemoveLoggingCallback(&WriteToEngineLog);
        NativeEngine().RemoveMetricsCallback(&WriteToEngineLog);
    }
    Log::Info("KeloMain onDestroy start.");
    // After a wake that failed early there is no engine, or only another template's.
    if (_engineCreated) {
        NativeEngine().Stop();
        NativeEngine().Destroy();
    }
    Log::Info("KeloMain onDestroy end.");
}

void KeloMain::ListenToEngineLogs() {
    _loggingEngineLogs = true;
    NativeEngine().AddLoggingCallback(&WriteToEngineLog);
    NativeEngine().AddMetricsCallback(&WriteToEngineLog);
    NativeEngine().EnableMetricsLogs();
}

Task KeloMain::BringUpSession() {
    Log::Info("KeloMain: Start: start.");
    bool failed = false;
    co_await _orvaneARMain->Initialize([&failed](const std::string& error) {
        Log::Error("KeloMain: Start: Failed due to: {}", error);
        failed = true;
    });
    if (failed) co_return Log::Error("KeloMain: Start: Initialization failed, stopping.");

    SessionService().beforeConfiguration.Add(this, &KeloMain::HandOverSession);
    SessionService().MarkConfigurationChanged();
    Log::Info("KeloMain: Start: end.");
}

void KeloMain::HandOverSession(const ARNativeHandles& handles) {
    ARSessionService& service = SessionService();
    NativeEngine().SetARSessionPointer(handles.session);
    service.beforeConfiguration.Remove(this, &KeloMain::HandOverSession);
}

void KeloMain::OnFrameCaptured(const Texture& texture) {
    const auto& [size, bytes] = texture.Pixels();
    if (std::ssize(bytes) != std::ptrdiff_t{size.x} * size.y * Bitmap::BytesPerPixel) {
        throw InvalidDataError("Raw data length does not match the expected size.");
    }
    NativeEngine().SendFrameData(bytes, size.x, size.y, FrameFormat::RGBA8888);
}

IKeloRuntime& KeloMain::NativeEngine() const {
    AR::Utils::CheckObject(_keloRuntime, "_keloRuntime");
    return *_keloRuntime;
}

ICameraInterface& KeloMain::CameraSource() const {
    AR::Utils::CheckObject(_cameraInterface, "_cameraInterface");
    return *_cameraInterface;
}

ARSessionService& KeloMain::SessionService() const {
    ARSessionService* const service = _orvaneARMain->GetARContainer()->GetARSession()->Service();
    if (!service) throw NullReferenceError("ARCoreSessionSubsystem is null.");
    return *service;
}

}  // namespace Orvane::Kelo::Core

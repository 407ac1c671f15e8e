/*
 * Brings the AR session up as a chain of waits: loader, subsystems, device availability, session
 * service, then tracking. A stage that fails reports once and ends the task, so later stages can
 * rely on the earlier ones. `Awake` checks the references that the rest uses, and `Start` installs
 * the configuration chooser in a task of its own. Reinitializing is a reset followed by the whole
 * chain.
 */
#include "ar/container/ARContainer.h"

#include "ar/cameras/CameraWeightConfigurationChooser.h"

namespace Orvane::AR {
namespace {

// Ends when the loader is no longer initializing, whether or not that worked, so the caller has to
// ask `HasActiveLoader` again.
Task ActivateLoader(ARLoaderManager* loaders) {
    if (loaders->HasActiveLoader()) co_return;
    loaders->InitializeLoader();
    co_await Until([loaders] { return !loaders->IsInitializing(); });
}

/// Finds out whether the device has AR, and installs the service where that is all it lacks.
Task SettleAvailability() {
    const ARSessionState state = ARSession::State();
    if (state == ARContainer::DefaultSessionState || state == ARSessionState::CheckingAvailability) {
        co_await ARSession::CheckAvailability();
    }
    // The state is read anew, because the check above may have changed it.
    if (ARSession::State() == ARSessionState::NeedsInstall) {
        co_await ARSession::Install();
        co_await ARSession::CheckAvailability();
    }
}

// Ends in either case, so the caller must test the condition again. The clock starts with each
// call, so time spent in one wait is not taken from the next.
template <class Condition>
auto UntilOrTimeout(Condition condition) {
    return Until([condition, start = Time::Now()] {
        return condition() || Time::Now() - start > ARContainer::ARSessionTimeout;
    });
}

}  // namespace

void ARContainer::Describe(Fields& fields) {
    fields("_arSession", _arSession);
    fields("_arSessionOrigin", _arSessionOrigin);
    fields("_arCameraManager", _arCameraManager);
    fields("_arCamera", _arCamera);
    fields("_arVFXCamera", _arVFXCamera);
    fields("_arOcclusionCamera", _arOcclusionCamera);
    fields("_arPostProcessCamera", _arPostProcessCamera);
}

void ARContainer::Awake() {
    Log::Info("ARContainer: Awake");
    Utils::CheckObject(_arSession, "ARSession");
    Utils::CheckObject(_arSessionOrigin, "ARSessionOrigin");
    Utils::CheckObject(_arCamera, "_arCamera");
    Utils::CheckObject(_arCameraManager, "_arCameraManager");
    Utils::CheckObject(_arVFXCamera, "_arVFXCamera");
    Utils::CheckObject(_arOcclusionCamera, "_arOcclusionCamera");
    Utils::CheckObject(_arPostProcessCamera, "_arPostProcessCamera");

    // An origin without a floor offset object gets the camera's own object. The checks above come
    // first because both references are used here.
    if (!_arSessionOrigin->cameraFloorOffsetObject) _arSessionOrigin->cameraFloorOffsetObject = _arCamera->Owner();
}

void ARContainer::Start() {
    Log::Info("ARContainer: Start");
    StartTask(InstallConfigurationChooser());
}

void ARContainer::OnDestroy() {
    Log::Info("ARContainer: OnDestroy");
    // The session may already be gone when the container is destroyed.
    if (!_arSession) return;
    _arSession->Reset();
    _arSession->SetEnabled(false);
}

void ARContainer::Enable() {
    Log::Info("ARContainer: Enable");
}

void ARContainer::Disable() {
    Log::Info("ARContainer: Disable");
}

Task ARContainer::InstallConfigurationChooser() {
    co_await ARSession::CheckAvailability();
    if (ARSessionService* service = _arSession->Service()) {
        service->SetConfigurationChooser(std::make_unique<CameraWeightConfigurationChooser>());
    }
}

Task ARContainer::InitializeARSession(Utils::FailureCallbackDelegate failureCallback) {
    // The task is the caller's, and may outlive this container.
    const Ref<ARContainer> container = this;
    const Ref<ARSession> session = _arSession;
    // Logs and reports in one step, as an error unless another log function is given. Each use
    // returns at once, which keeps it to one callback per bring-up.
    const auto fail = [&](const std::string& error, void (*log)(std::string_view) = Log::Error) {
        log(error);
        failureCallback(error);
    };

    Log::Info("ARContainer: Start InitializeARSession");
    // Cleared before the first wait, so that a failed second attempt does not leave the true of an
    // earlier one.
    _isARSessionInitialized = false;

    ARLoaderManager* const loaders = CurrentPlatform().ar->LoaderManager();
    if (!loaders) co_return fail("XR Manager missing");
    co_await ActivateLoader(loaders);
    if (!loaders->HasActiveLoader()) co_return fail("XR loader failed to initialize");
    loaders->StartSubsystems();

    co_await SettleAvailability();
    if (ARSession::State() == ARSessionState::Unsupported)
        co_return fail("AR unsupported on this device", Log::Warning);

    // Tests the reference on each call as well as the service, since the session may go away
    // during the wait.
    const auto hasService = [session] { return session && session->Service(); };
    co_await UntilOrTimeout(hasService);
    if (!hasService()) co_return fail("AR subsystem did not start");
    session->SetEnabled(true);

    co_await UntilOrTimeout(ARSession::IsTracking);
    if (!ARSession::IsTracking()) co_return fail("ARSession failed to reach tracking");

    container->_isARSessionInitialized = true;
    Log::Info("ARContainer: End InitializeARSession");
}

Task ARContainer::ReinitializeARSession(Utils::FailureCallbackDelegate failureCallback) {
    const Ref<ARContainer> container = this;
    Log::Info("ARContainer: ReinitializeARSession");
    co_await ResetARSession();
    co_await container->InitializeARSession(failureCallback);
}

Task ARContainer::ResetARSession() {
    // Copied before the first wait, so that nothing after it has to read a member of the
    // container.
    const Ref<ARSession> session = _arSession;
    Log::Info("ARContainer: ResetARSession");
    co_await Seconds(ARSessionResetDelay);
    // Without tracking there is neither a reset nor a second wait, and `ReinitializeARSession`
    // goes straight on to the bring-up.
    if (!ARSession::IsTracking()) co_return;
    session->Reset();
    co_await Until(&ARSession::IsTracking);
}

}  // namespace Orvane::AR

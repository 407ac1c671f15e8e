#pragma once

#include "ar/OrvaneARMain.h"
#include "experiences/common/frame/AnalyticsManager.h"
#include "experiences/common/frame/ExperienceData.h"
#include "experiences/common/frame/ExperienceUI.h"
#include "framework/application/AbstractApplication.h"
#include "framework/audio/AudioManager.h"

namespace Templates::Experiences {

/// The frame that all experiences share: starting up, the camera permission, analytics and leaving. It sits on the
/// template's root, beside `OrvaneARMain`, `KeloMain` and `ExternalAPIFeature`.
///
/// A template quits once, and starts nothing afterwards.
class ExperienceApplication : public AbstractApplication {
public:
    void QuitTemplate() override;

protected:
    // What each experience supplies.

    virtual const ExperienceData& Data() const = 0;
    /// The start-up steps below and the experience's own, in its own order. All run in one frame.
    virtual void SetupExperience() = 0;
    /// Releases what the experience has made. It may find the start-up unfinished, and its work already done.
    virtual void Teardown() = 0;
    /// Back to the start panel.
    virtual void RestartApp() = 0;
    /// Seconds of black screen before the template finishes.
    virtual float ExitDelay() const = 0;

    /// Logs a step of the life cycle, for the experiences that do.
    virtual void Trace(std::string_view /*step*/) const {}
    virtual void PlatformSuccess(const Orvane::PlatformV2::VenueExperience& experience) = 0;
    virtual void PlatformFailure(const std::string& /*error*/) {}

    /// An override calls these.
    void Awake() override;
    void OnDestroy() override;

    // The start-up steps.

    /// Instantiates the UI, gives it the actions that all experiences have, and shows its start panel.
    template <class UI>
    Ref<UI> InstantiateUI() {
        const Ref<UI> ui = Instantiate(Data().uiPrefab, Owner())->template GetComponent<UI>();
        AdoptUI(ui);
        return ui;
    }
    /// Asks for the experience's record. From here on there is `Analytics()`.
    void SetPlatform();
    void FindAudioManager() { _audioManager = FindComponent<AudioManager>(); }
    void StartMusic(SFX_EVENT music);
    void StartSession();
    void SetupUICamera();

    // For the experience's own steps.

    /// From the end of the start-up steps until the template quits.
    bool IsRunning() const { return _finishedStarting && !_hasQuit; }

    /// `method` as a callback that does nothing once the template has quit.
    template <class Self>
    std::function<void()> UntilQuit(void (Self::*method)()) {
        return [self = Ref<Self>(static_cast<Self*>(this)), method] {
            if (self && !static_cast<ExperienceApplication&>(*self)._hasQuit) (*self.*method)();
        };
    }

    /// The first step of a start press. False when the permission test has quit the template.
    [[nodiscard]] bool AdmitVisitor();
    void CheckForCameraPermission();

    AnalyticsManager& Analytics() { return _analyticsManager.value(); }
    virtual void ExitApp() { QuitTemplate(); }
    virtual void OpenSettings();
    void ShowBlackScreen();
    void StopMusic();
    /// Stops all tasks, but for the wait for the AR session: the host must hear "ready" even after an early restart.
    void StopPlayTasks();

    Ref<OrvaneARMain> _orvaneARMain;
    Ref<AudioManager> _audioManager;

private:
    void Start() final;
    Task ApplicationStartCoroutine();
    Task ReportReady();
    void AdoptUI(Ref<ExperienceUI> ui);
    Task PrepareExiting();

    Ref<ExperienceUI> _frameUI;
    std::optional<AnalyticsManager> _analyticsManager;

    bool _finishedStarting = false;
    bool _hasReportedReady = false;
    /// The start button has been pressed; the permission is not tested before.
    bool _templateIsReady = false;
    /// As last seen.
    bool _hasCameraPermission = true;
    bool _hasQuit = false;
};

}  // namespace Templates::Experiences

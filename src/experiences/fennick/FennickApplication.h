#pragma once

#include "experiences/common/localised/LocalisedApplication.h"
#include "experiences/fennick/FennickEnvironment.h"
#include "experiences/fennick/FennickExperienceData.h"
#include "experiences/fennick/loop/WhackAMoleManager.h"

namespace Fennick::Scripts {

/// Whack-a-mole at a spot of the venue: characters pop out of a structure, and the visitor taps them.
///
/// The game is paused while the confirmation is open, the app is away or the location is lost. When none of these
/// holds any more, the screen that was there comes back.
class FennickApplication final : public LocalisedApplication {
public:
    void Describe(Fields& fields) override { fields("experienceData", experienceData); }

private:
    /// How far the visitor has come, paused or not.
    enum class Progress { Choosing, Localising, Playing };

    const FennickExperienceData& Data() const override { return *experienceData; }
    FennickUI& UI() const override { return *_ui; }

    void Awake() override;
    void SetupExperience() override;
    void SetupUI();
    void SetupUIListeners();

    void OnStartButtonPressed();
    void InstantiateEnvironment();
    Task PrepareLocation(std::string name) override { return UpdateMesh(std::move(name)); }
    Task UpdateMesh(std::string name);
    void OnEnvironmentActivated() override;

    void ApplicationUpdate() override;
    void TrackingUpdate();
    void OnApplicationPause(bool isPaused) override;
    void OnConfirmationCancelled() { ResumeApp(false); }

    void PauseApp();
    void Freeze();
    bool MustStayPaused() const;
    void ResumeApp(bool trackingLost);

    void RestartApp() override;
    void Teardown() override;

    Asset<FennickExperienceData> experienceData;

    Ref<FennickUI> _ui;
    std::optional<GameLoop::WhackAMoleManager> _whackAMoleManager;

    Progress _progress = Progress::Choosing;
    bool _paused = false;
    bool _isAway = false;
};

}  // namespace Fennick::Scripts

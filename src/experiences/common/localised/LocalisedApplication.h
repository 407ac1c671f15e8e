#pragma once

#include "ar/tracking/CameraTracking.h"
#include "engine/platform/Clock.h"
#include "experiences/common/frame/ExperienceApplication.h"
#include "experiences/common/localised/LocalisedExperienceData.h"
#include "experiences/common/localised/LocalisedUI.h"
#include "sps/SPSFeature.h"
#include "sps/tracking/SPSTracking.h"

namespace Templates::Experiences {

/// An experience whose environment stands at a spot of the venue. This is the way from the start press to that
/// moment: the location is set, tracks, settles, and the environment appears on its anchor. The template's root
/// also carries `SPSFeature`, `SPSTracking` and `CameraTracking`.
class LocalisedApplication : public ExperienceApplication {
protected:
    // What each experience supplies.

    const LocalisedExperienceData& Data() const override = 0;
    virtual LocalisedUI& UI() const = 0;

    /// The location is set and `_spsAnchor` is its anchor. The environment is not shown before this ends.
    virtual Task PrepareLocation(std::string name);
    /// The environment has just appeared on its anchor.
    virtual void OnEnvironmentActivated() = 0;

    /// An override calls these.
    void Awake() override;
    void Teardown() override;

    /// Logs "[ClassName]: step".
    void Trace(std::string_view step) const final;

    /// The location is localised, and the camera's own tracking can be trusted.
    bool IsSpsTracking() const { return _spsTracking->IsTracking() && !_cameraTracking->IsDrifting(); }

    // The steps of a start press, in order.

    void DestroyEnvironment() { Destroy(std::exchange(_environmentObject, nullptr)); }
    /// The chosen location's, hidden.
    SceneObject& CreateEnvironment();
    /// Posts "ExperienceStart", and begins the way to the anchor.
    void BeginLocalisation();

    /// Goes that way again, from setting the location.
    Task SetLocation(std::function<void()> completion = {});
    /// Loads the location's mesh under the anchor, in place of the last one. Empty for a location without a mesh.
    Task LoadMesh(std::string name, Ref<SceneObject>& mesh);

    void ShowEnvironment(bool show);

    Ref<SceneObject> _spsAnchor;
    /// There has been a start press.
    bool _appStarted = false;
    /// Tracking has been reached since then, though the environment may still be settling.
    bool _hasExperienceStarted = false;

private:
    float ExitDelay() const final { return 0.2f; }
    void PlatformSuccess(const Orvane::PlatformV2::VenueExperience& experience) final;
    void PlatformFailure(const std::string& error) final;
    void ExitApp() final;
    void OnDestroy() final;

    Task SetupSpatialPositioning();
    void StartApp();
    void GiveScreenBack();
    void OnSpsFeatureLocationChanged(const std::string& location);
    Task ReadyToStart();
    void ActivateEnvironment();
    std::string LogDeviceTiming() const;

    Ref<Orvane::Kelo::SPS::SPSFeature> _spsFeature;
    Ref<Orvane::Kelo::SPS::SPSTracking> _spsTracking;
    Ref<CameraTracking> _cameraTracking;

    Ref<SceneObject> _environmentObject;
    Ref<SceneObject> _loadedMesh;
    TaskHandle _readyToStart;
    bool _keepsScreenAwake = false;

    /// Milliseconds since 1970.
    std::int64_t _experienceStartTime = 0;
    Stopwatch _sinceStart;
    /// Seconds after the start press. The first is empty while the location is being set.
    std::optional<double> _spsInitializedTime;
    double _spsLocalizedTime = 0;
};

}  // namespace Templates::Experiences

#pragma once

#include "bridges/media/SaveMediaManager.h"
#include "engine/render/MeshRenderer.h"
#include "experiences/common/localised/LocalisedApplication.h"
#include "experiences/tandrel/TandrelEnvironment.h"
#include "experiences/tandrel/TandrelUI.h"
#include "framework/application/SharedTemplateTools.h"

namespace Tandrel::Scripts {

/// A character show at a spot of the venue. The record button begins it, a count runs for the video's duration, and
/// a result follows. The count is all there is to a recording: no video is captured.
class TandrelApplication final : public LocalisedApplication {
public:
    void Describe(Fields& fields) override { fields("experienceData", experienceData); }

    // For checking a location by eye. The show itself needs no mesh.

    /// Loads the location's mesh under the anchor.
    Task UpdateMesh(std::string name);
    /// Draws that mesh in the mode that the mesh button has reached.
    void SetMeshVisibility();

private:
    const TandrelExperienceData& Data() const override { return *experienceData; }
    TandrelUI& UI() const override { return *_ui; }

    void Awake() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;

    void SetupExperience() override;
    void SetupUI();
    void SetupAnalyticsLog();

    void OnStartPressed();
    Task InstantiateEnvironment(Utils::SuccessCallbackDelegate<> success);
    void OnEnvironmentReady();
    void OnEnvironmentActivated() override;

    void StartRecordingSequence();
    Task RecordingSequence();
    Task RunInterruptableRecording(float waitTime);
    // Where a video capture would begin and end.
    void StartRecording() { Trace("StartRecording"); }
    void StopRecording() { Trace("StopRecording"); }
    void OnRecordingCompleted(bool completed);
    void CheckIfVideoInterrupted(bool interrupted);
    void ResetRecordingStatus();

    void RestartApp() override;
    void OpenSettings() override;
    void ToggleMeshVisibility();

    Asset<TandrelExperienceData> experienceData;

    Ref<TandrelUI> _ui;
    Ref<TandrelEnvironment> _environment;
    Ref<Camera> _recordingCamera;
    std::optional<SaveMedia::SaveMediaManager> _saveMediaManager;

    /// The videos saved in this session.
    int numRetakes = 0;
    bool _interruptableRecordingRunning = false;
    bool _videoRecordingInterrupted = false;

    MeshVisualizationMode _meshVisualizationMode = MeshVisualizationMode::None;
    Ref<MeshRenderer> _meshRenderer;
    Asset<Material> _texturedMeshMaterial;
};

}  // namespace Tandrel::Scripts

#pragma once

#include <mutex>

#include "sps/binding/RawPredictionData.h"
#include "sps/config/SPSConfigSettings.h"
#include "sps/smoothers/SmootherFactory.h"
#include "sps/tracking/ILocationHandler.h"

namespace Orvane::Kelo::SPS {

/// Feeds a location's estimates to its smoother, and keeps its anchor at the smoothed pose.
/// `OnCameraPoseEstimation` is for any thread, all else for the main one.
class SPSLocationHandler final : public ILocationHandler {
public:
    static constexpr std::string_view LocalizationPoseName = "LocalizationPose";

    /// The smoother, with estimates held back for as long as this lives.
    struct LockedSmoother {
        std::unique_lock<std::mutex> lock;
        ISmoother& smoother;

        ISmoother* operator->() const { return &smoother; }
    };

    /// The two callbacks send the compact and the full configuration. The settings and the factory outlive it.
    SPSLocationHandler(std::string locationName, const SPSConfigSettings& configSettings,
                       const SmootherFactory& smootherFactory, std::function<void()> configUpdate,
                       std::function<void()> setLocationInfo);

    int GetNumInliers() const override { return Latest().NumInliers; }
    int GetNumMatchedPoints() const override { return Latest().NumMatchedPoints; }
    int GetNumTotalPoints() const override { return Latest().NumTotalPoints; }
    Pose GetMeshPose() const { return Latest().MeshPose; }
    Pose GetMeshParentPose() const { return Latest().MeshParentPose; }

    const std::string& GetLocationName() const override { return _locationName; }
    Ref<SceneObject> GetLocalizedSceneObject() const override { return _localizedSceneObject; }
    std::vector<Pose> GetDatabaseCameraPoses() const override;
    std::string GetDatabaseFolderPath() const;

    int GetNumInliersThreshold() const override { return _perLocationSettings.numInliersThreshold; }
    int GetSubsampleRate() const override { return _perLocationSettings.subsampleRate; }
    const std::vector<int>& GetOverrideImageIndices() const override {
        return _perLocationSettings.overrideImageIndices;
    }
    bool GetEnableFiltering() const { return _perLocationSettings.enableFiltering; }
    float GetFilteringAngle() const { return _perLocationSettings.filteringAngle; }
    int GetNumFilteringImages() const { return _perLocationSettings.numFilteringImages; }
    SmootherType GetSmootherType() const { return _perLocationSettings.smootherType; }
    /// What the native engine is told about this location.
    Json GetSettingsJObject() const;

    void SetNumInliersThreshold(int threshold) override;
    void SetSubsampleRate(int rate) override;
    void SetOverrideImageIndices(std::vector<int> indices) override;
    void SetEnableFiltering(bool enable);
    void SetFilteringAngle(float degrees);
    void SetNumFilteringImages(int count);

    bool IsPoseConfident() const override { return GetSmoother()->IsConfident(); }
    LockedSmoother GetSmoother() const { return {std::unique_lock(_mutex), *_smoother}; }
    /// The new smoother starts afresh.
    void SetSmoother(SmootherType type);
    void ResetSmoother() override;

    bool IsActive() const { return _isActive; }
    /// Going inactive hides the anchor and resets the smoother.
    void SetActive(bool active);

    void OnCameraPoseEstimation(const RawPredictionData& estimate);
    void Update();

private:
    RawPredictionData Latest() const;

    const std::string _locationName;
    const SPSConfigSettings& _configSettings;
    const SmootherFactory& _smootherFactory;
    std::function<void()> _configUpdate;
    std::function<void()> _setLocationInfo;

    /// Guards what an estimate touches: the smoother, the count, the active flag and the inlier threshold.
    /// The main thread alone writes the last two, and so reads them without it.
    mutable std::mutex _mutex;
    PerLocationSettings _perLocationSettings;
    std::unique_ptr<ISmoother> _smoother;
    int _predictionsToIgnore = 0;
    bool _isActive = false;

    /// Made last, so that a handler that cannot be made leaves nothing in the scene.
    Ref<SceneObject> _localizedSceneObject;
};

}  // namespace Orvane::Kelo::SPS

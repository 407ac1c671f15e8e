#pragma once

#include "sps/SPSFeature.h"

namespace Orvane::Kelo::SPS::Dev {

/// For checking a database on site: shows a red marker wherever a picture of the current location was taken.
/// It sits beside `SPSFeature`.
class CameraPoseVisualizationFeature final : public AR::AbstractFeature {
public:
    void Describe(Fields& fields) override { fields("cameraPoseObjectPrefab", cameraPoseObjectPrefab); }

    void SetShowCameras(bool showCameras);

    /// Relative to the current location's anchor.
    std::vector<Pose> GetCameraPoses() const;

    void CreateCameras();
    void DestroyCameras();
    void OnLocationChanged(const std::string& locationName);

    /// The marker. It holds a mesh renderer.
    Asset<Prefab> cameraPoseObjectPrefab;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { DestroyCameras(); }

    Ref<SPSFeature> _spatialPositioningFeature;
    std::vector<Ref<SceneObject>> _cameraPoseObjects;
    bool _showCameras = false;
};

}  // namespace Orvane::Kelo::SPS::Dev

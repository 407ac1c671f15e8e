/*
 * Stands one red marker at each camera pose in the current location's database, and takes the
 * markers away again. The poses are converted to our space and kept as local poses under the
 * location's anchor, so the markers move with it. A change of location clears them and builds new
 * ones only while showing is switched on. Awake has to find the SPSFeature first, since the poses
 * and the anchor both come through it.
 */
#include "sps/dev/CameraPoseVisualizationFeature.h"

#include "ar/helpers/Utils.h"
#include "engine/render/MeshRenderer.h"
#include "sps/dev/LocalizationUtilities.h"

namespace Orvane::Kelo::SPS::Dev {

void CameraPoseVisualizationFeature::SetShowCameras(bool showCameras) {
    // Stores the new value and compares the old one in a single step, so repeating a value neither
    // rebuilds nor destroys anything.
    if (std::exchange(_showCameras, showCameras) == showCameras) return;
    if (showCameras) {
        CreateCameras();
    } else {
        DestroyCameras();
    }
}

std::vector<Pose> CameraPoseVisualizationFeature::GetCameraPoses() const {
    std::vector<Pose> poses = _spatialPositioningFeature->GetCurrentLocationHandler().GetDatabaseCameraPoses();
    std::ranges::transform(poses, poses.begin(), Utils::LocalizationUtilities::GetCameraPoseInLudraSpace);
    return poses;
}

void CameraPoseVisualizationFeature::CreateCameras() {
    constexpr Color Red{1, 0, 0, 1};

    // Makes a second call replace the markers instead of doubling them.
    DestroyCameras();
    const Ref<SceneObject> anchor = _spatialPositioningFeature->GetCurrentLocationHandler().GetLocalizedSceneObject();
    for (const Pose& pose : GetCameraPoses()) {
        const Ref<SceneObject> marker = _cameraPoseObjects.emplace_back(Instantiate(cameraPoseObjectPrefab, pose));
        marker->GetComponentInChildren<MeshRenderer>()->OwnMaterial()->color = Red;
        // The pose is relative to the anchor, so the local pose must survive the change of parent.
        // Keeping the world pose would leave the marker where it stood before it had a parent.
        marker->SetParent(anchor, SceneObject::Keep::LocalPose);
    }
}

void CameraPoseVisualizationFeature::DestroyCameras() {
    for (const Ref<SceneObject>& marker : _cameraPoseObjects) Destroy(marker);
    _cameraPoseObjects.clear();
}

void CameraPoseVisualizationFeature::OnLocationChanged(const std::string& /*locationName*/) {
    // Not tied to the flag: CreateCameras is public, so markers of the old location can exist
    // while _showCameras is false.
    DestroyCameras();
    if (_showCameras) CreateCameras();
}

void CameraPoseVisualizationFeature::Awake() {
    _spatialPositioningFeature = Owner().GetComponent<SPSFeature>();
    AR::Utils::CheckObject(_spatialPositioningFeature, "_spatialPositioningFeature");
    _spatialPositioningFeature->LocationChanged.Add(this, &CameraPoseVisualizationFeature::OnLocationChanged);
}

void CameraPoseVisualizationFeature::Start() {
    if (!cameraPoseObjectPrefab) Log::Error("Camera Pose Object Prefab is not set.");
}

}  // namespace Orvane::Kelo::SPS::Dev

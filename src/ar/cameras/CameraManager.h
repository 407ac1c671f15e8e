#pragma once

#include <array>

#include "ar/container/ARContainer.h"

namespace Orvane::AR {

/// Each single value names one of the four cameras, and its layer.
enum class ARCameraType { None = 0, Default = 1, VFX = 2, Occlusion = 4, PostProcess = 8 };

constexpr ARCameraType operator|(ARCameraType a, ARCameraType b) {
    return static_cast<ARCameraType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Keeps the AR camera stack: the base camera with the device's image, and over it the VFX, Occlusion and PostProcess
/// cameras, each of which draws one layer. Asking for the camera or the layer of what is not a single type throws
/// `NullReferenceError`.
class CameraManager {
public:
    static constexpr std::string_view DefaultLayerName = "Default";
    static constexpr std::string_view VFXLayerName = "Orvane_VFX_Render_Cam";
    static constexpr std::string_view OcclusionLayerName = "Orvane_Occlusion_Render_Cam";
    static constexpr std::string_view PostProcessLayerName = "Orvane_PostProcess_Render_Cam";

    /// Seconds.
    static constexpr float DefaultCameraFacingTimeout = 3;
    static constexpr CameraFacingDirection DefaultCameraFacing = CameraFacingDirection::World;

    /// Gives each overlay camera its layer. Throws `NullReferenceError` when the project lacks one of the four.
    static CameraManager Instantiate(ARContainer& arContainer);

    /// Builds the stack afresh, whatever the object tree stored.
    void Setup();
    /// Puts back whichever of the four cameras has left its role.
    void ValidateCameraStack();
    void Teardown() { _additionalCameras.clear(); }

    void Enable() { RequestDefaultFacing(); }
    void Disable() { RequestDefaultFacing(); }

    Ref<Camera> GetARCamera(ARCameraType arCameraType) const;
    int GetARCameraLayer(ARCameraType arCameraType) const;

    void AttachCameraToARCamera(Ref<Camera> camera);
    void RemoveCameraFromARCamera(Ref<Camera> camera);
    void AddCamera(Ref<Camera> camera);
    void RemoveCamera(Ref<Camera> camera) { std::erase(_additionalCameras, camera); }

    /// Goes back to the earlier request when the device has not followed in time.
    Task TrySetCameraFacing(CameraFacingDirection direction) const;
    CameraFacingDirection GetRequestedCameraFacing() const { return _arCameraManager->RequestedFacingDirection(); }

    static ARCameraType LayerNameToARCameraType(std::string_view layerName);
    static std::string_view ARCameraTypeToLayerName(ARCameraType arCameraType);
    static ARCameraType CullingMaskToARCameraTypes(LayerMask cullingMask);
    LayerMask ARCameraTypesToCullingMask(ARCameraType arCameraType) const;

private:
    struct Slot {
        ARCameraType type;
        Ref<Camera> camera;
        int layer;
    };

    explicit CameraManager(ARContainer& arContainer);

    const Slot& SlotOf(ARCameraType arCameraType) const;
    Camera& BaseCamera() const { return *_slots.front().camera; }
    std::span<const Slot> Overlays() const { return std::span(_slots).subspan(1); }

    void Stack(Camera& overlay);
    void StackOverlays();
    void RequestDefaultFacing();

    Ref<ARCameraManager> _arCameraManager;
    /// In the order of drawing.
    std::array<Slot, 4> _slots;
    std::vector<Ref<Camera>> _additionalCameras;
};

}  // namespace Orvane::AR

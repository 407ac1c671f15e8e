/*
 * Ties the four AR cameras to their layers and keeps them stacked, the default camera as the base
 * and the rest as overlays. The constructor fills the slots, `Instantiate` narrows what the
 * overlays draw, and `Setup` builds the stack, which `ValidateCameraStack` can later repair. Extra
 * cameras join the same stack through `AttachCameraToARCamera`. The static conversions between
 * types, names and masks use only the name table and the engine's layers.
 */
#include "ar/cameras/CameraManager.h"

#include "engine/core/Flags.h"
#include "engine/render/Graphics.h"

namespace Orvane::AR {
namespace {

using enum ARCameraType;

// Searched in both directions. `None` has no entry, so it serves as the answer for an unknown
// name.
constexpr std::pair<ARCameraType, std::string_view> LayerNames[] = {
    {Default, CameraManager::DefaultLayerName},
    {VFX, CameraManager::VFXLayerName},
    {Occlusion, CameraManager::OcclusionLayerName},
    {PostProcess, CameraManager::PostProcessLayerName},
};

/// `advice` ends the error's message.
int FindLayer(std::string_view name, std::string_view advice) {
    const int layer = Layers::NameToLayer(name);
    if (layer < 0) throw NullReferenceError(fmt::format("Unable to find layer '{}'{}", name, advice));
    return layer;
}

// A camera that is present keeps its place, so stacking again neither doubles nor reorders it.
void AddOnce(std::vector<Ref<Camera>>& cameras, Ref<Camera> camera) {
    if (std::ranges::find(cameras, camera) == cameras.end()) cameras.push_back(camera);
}

}  // namespace

// The order of the slots matters: `BaseCamera` takes the first and `Overlays` the rest. A missing
// layer throws here, before a manager exists.
CameraManager::CameraManager(ARContainer& arContainer)
    : _arCameraManager(arContainer.GetARCameraManager()),
      _slots{{
          {Default, arContainer.ARCamera(), FindLayer(DefaultLayerName, ". Make sure it is added to your Layers list")},
          {VFX, arContainer.ARVFXCamera(), FindLayer(VFXLayerName, ". Make sure it is added to your Layers list")},
          {Occlusion, arContainer.AROcclusionCamera(),
           FindLayer(OcclusionLayerName, " (resolved to index -1). Make sure it is added to your Layers list.")},
          {PostProcess, arContainer.ARPostProcessCamera(), FindLayer(PostProcessLayerName, ".")},
      }} {}

CameraManager CameraManager::Instantiate(ARContainer& arContainer) {
    CameraManager manager(arContainer);
    for (const Slot& overlay : manager.Overlays()) overlay.camera->cullingMask = LayerMask::Only(overlay.layer);
    return manager;
}

void CameraManager::Setup() {
    BaseCamera().renderType = CameraRenderType::Base;
    // Drops stored entries, but also any camera attached earlier; only the three overlays are put
    // back.
    BaseCamera().stack.clear();
    StackOverlays();
    Log::Info("Graphics API: {}", Graphics::ApiName);
}

void CameraManager::ValidateCameraStack() {
    // The exchange sets the role and yields the earlier one in a single step, so the warning
    // appears only if the role had changed.
    if (std::exchange(BaseCamera().renderType, CameraRenderType::Base) != CameraRenderType::Base) {
        Log::Warning("The AR camera is not a base camera, so it is made one");
    }
    StackOverlays();
}

Ref<Camera> CameraManager::GetARCamera(ARCameraType arCameraType) const {
    return SlotOf(arCameraType).camera;
}

int CameraManager::GetARCameraLayer(ARCameraType arCameraType) const {
    return SlotOf(arCameraType).layer;
}

void CameraManager::AttachCameraToARCamera(Ref<Camera> camera) {
    // As a child of the base camera, it moves along with the device.
    camera->Owner().SetParent(BaseCamera().Owner());
    Stack(*camera);
    AddCamera(camera);
}

void CameraManager::RemoveCameraFromARCamera(Ref<Camera> camera) {
    std::erase(BaseCamera().stack, camera);
    RemoveCamera(camera);
    // A camera that has since been moved under another parent stays there.
    if (camera->Owner().Parent().Get() == &BaseCamera().Owner()) camera->Owner().SetParent({});
}

void CameraManager::AddCamera(Ref<Camera> camera) {
    AddOnce(_additionalCameras, camera);
}

Task CameraManager::TrySetCameraFacing(CameraFacingDirection direction) const {
    // After this copy nothing reads a member of the manager, so the wait does not depend on the
    // manager staying alive.
    const Ref<ARCameraManager> device = _arCameraManager;
    const CameraFacingDirection previous = device->RequestedFacingDirection();
    // Compares with the last request, not with what the device shows, so asking again during a
    // change returns at once.
    if (direction == previous) co_return Log::Info("Camera facing direction already set to `{}`", ToText(direction));

    device->SetRequestedFacingDirection(direction);
    for (float elapsed = 0; device->CurrentFacingDirection() != direction;) {
        elapsed += Time::Delta();
        co_await NextFrame();
        // At 0.5 s a frame, the sixth pass brings `elapsed` to 3 and gives up. The caller gets no
        // error and can tell only from `GetRequestedCameraFacing`.
        if (elapsed >= DefaultCameraFacingTimeout) {
            device->SetRequestedFacingDirection(previous);
            co_return Log::Info("Camera facing direction failed to change");
        }
    }
    Log::Info("Camera facing direction set to `{}`", ToText(direction));
}

ARCameraType CameraManager::LayerNameToARCameraType(std::string_view layerName) {
    for (const auto& [type, name] : LayerNames) {
        if (name == layerName) return type;
    }
    return None;
}

std::string_view CameraManager::ARCameraTypeToLayerName(ARCameraType arCameraType) {
    for (const auto& [type, name] : LayerNames) {
        if (type == arCameraType) return name;
    }
    return {};
}

ARCameraType CameraManager::CullingMaskToARCameraTypes(LayerMask cullingMask) {
    ARCameraType types = None;
    for (int layer = 0; layer < Layers::Count; ++layer) {
        // Layers outside the table yield `None`, which is 0 and adds nothing.
        if (cullingMask.Has(layer)) types = types | LayerNameToARCameraType(Layers::LayerToName(layer));
    }
    return types;
}

LayerMask CameraManager::ARCameraTypesToCullingMask(ARCameraType arCameraType) const {
    LayerMask mask{0};
    for (const Slot& slot : _slots) {
        // True when the slot's bit is already in the argument. For VFX with Occlusion, 2 | 4 = 6:
        // 6 | 2 and 6 | 4 stay 6 and are taken, while 6 | 1 = 7 and 6 | 8 = 14 are not.
        if ((arCameraType | slot.type) == arCameraType) mask.bits |= LayerMask::Only(slot.layer).bits;
    }
    return mask;
}

const CameraManager::Slot& CameraManager::SlotOf(ARCameraType arCameraType) const {
    // Matches the whole value, so a combination such as 6 finds no slot and throws.
    const auto slot = std::ranges::find(_slots, arCameraType, &Slot::type);
    if (slot != _slots.end()) return *slot;
    throw NullReferenceError(fmt::format("Unable to find camera type '{}'", FlagsToText(arCameraType)));
}

void CameraManager::Stack(Camera& overlay) {
    // Set even for a camera already in the stack, so that a changed role is put right.
    overlay.renderType = CameraRenderType::Overlay;
    AddOnce(BaseCamera().stack, overlay);
}

void CameraManager::StackOverlays() {
    for (const Slot& overlay : Overlays()) {
        if (!overlay.camera) continue;
        Stack(*overlay.camera);
        // Clearing only depth keeps the picture of the cameras below.
        overlay.camera->clear = ClearMode::Depth;
        // The stack draws it for as long as its object is active.
        overlay.camera->SetEnabled(false);
    }
}

void CameraManager::RequestDefaultFacing() {
    // Runs on enabling and on disabling, and does nothing without a device manager.
    if (_arCameraManager) _arCameraManager->SetRequestedFacingDirection(DefaultCameraFacing);
}

}  // namespace Orvane::AR

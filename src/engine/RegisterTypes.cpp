/*
 * Enters the engine's own component types into a registry, which the Runtime constructor passes in
 * once, before the first frame. The types are template arguments, so their headers are included
 * here, and some headers bring in several types.
 */
#include "engine/RegisterTypes.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/xr/ARAnchor.h"
#include "engine/xr/ARCameraBackground.h"
#include "engine/xr/ARCameraManager.h"
#include "engine/xr/ARMeshManager.h"
#include "engine/xr/AROcclusionManager.h"
#include "engine/xr/ARSession.h"
#include "engine/xr/XROrigin.h"

namespace Engine {

// Nothing here discovers types: a new component has to be added to one of these lists by hand, and
// its header included above.
void RegisterTypes(TypeRegistry& types) {
    types.Add<Animator>();
    types.Add<Camera, MeshRenderer, ParticleSystem, VideoPlayer>();
    types.Add<Canvas, CanvasGroup, RectTransform, RowLayout, ColumnLayout, GridLayout, Image, RawImage, Label>();
    types.Add<Button, Toggle, ToggleGroup, InputField, Dropdown, ScrollView>();
    types.Add<AudioSource>();
    types.Add<ARSession, ARCameraManager, ARCameraBackground, XROrigin>();
    types.Add<AROcclusionManager, ARMeshManager, ARAnchor, ARAnchorManager>();
    // BoxCollider and SphereCollider have no include of their own and arrive through the headers
    // above.
    types.Add<BoxCollider, MeshCollider, SphereCollider>();
}

}  // namespace Engine

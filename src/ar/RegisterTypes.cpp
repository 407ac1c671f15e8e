/*
 * Hands the module's component types to the engine's registry, through which content finds them; a
 * new component has to be added to one of these lists.
 */
#include "ar/RegisterTypes.h"

#include "ar/OrvaneARMain.h"
#include "ar/anchors/LocalAnchorFeature.h"
#include "ar/location/LocationFeature.h"
#include "ar/meshing/MeshingFeature.h"
#include "ar/metrics/AnalyticsHandler.h"
#include "ar/occlusion/OcclusionFeature.h"
#include "ar/occlusion/OcclusionMeshFeature.h"
#include "ar/tracking/CameraTracking.h"

namespace Orvane::AR {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<OrvaneARMain, ARContainer, CameraTracking>();
    types.Add<LocationFeature>();
    // `ARKitEnableGeoAnchors` does nothing itself, but designers may place it.
    types.Add<OcclusionFeature, OcclusionMeshFeature, MeshingFeature, LocalAnchorFeature, ARKitEnableGeoAnchors>();
    types.Add<AnalyticsHandler>();
}

}  // namespace Orvane::AR

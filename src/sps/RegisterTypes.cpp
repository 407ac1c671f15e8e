/*
 * Adds the positioning feature, its tracking component and the camera pose visualization to the
 * engine's type registry.
 */
#include "sps/RegisterTypes.h"

#include "sps/SPSFeature.h"
#include "sps/dev/CameraPoseVisualizationFeature.h"
#include "sps/tracking/SPSTracking.h"

namespace Orvane::Kelo::SPS {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<SPSFeature, SPSTracking>();
    types.Add<Dev::CameraPoseVisualizationFeature>();
}

}  // namespace Orvane::Kelo::SPS

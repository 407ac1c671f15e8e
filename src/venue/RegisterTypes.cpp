#include "venue/RegisterTypes.h"

#include "venue/external/ExternalAPICoroutineFeature.h"
#include "venue/external/ExternalAPIFeature.h"

namespace Orvane::PlatformV2 {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<ExternalAPIFeature, ExternalAPICoroutineFeature>();
}

}  // namespace Orvane::PlatformV2

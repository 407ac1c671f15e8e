#include "venue/RegisterTypes.h"

#include "venue/external/ExternalAPICoroutineFeature.h"
#include "venue/external/ExternalAPIFeature.h"
#include "venue/internal/InternalAPIFeature.h"
#include "venue/oauth/OAuthFeature.h"

namespace Orvane::PlatformV2 {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<ExternalAPIFeature, ExternalAPICoroutineFeature>();
    types.Add<InternalAPIFeature, OAuthFeature>();
}

}  // namespace Orvane::PlatformV2

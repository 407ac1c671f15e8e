#include "ar/RegisterTypes.h"

#include "ar/metrics/AnalyticsHandler.h"

namespace Orvane::AR {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<AnalyticsHandler>();
}

}  // namespace Orvane::AR

/*
 * Chooses the smoother class for a type, and gives the two tunable ones a reference to the shared
 * settings instead of a copy.
 */
#include "sps/smoothers/SmootherFactory.h"

#include "sps/smoothers/AveragePoseSmoother.h"
#include "sps/smoothers/OneEuroSmoother.h"
#include "sps/smoothers/PlainSmoothers.h"

namespace Orvane::Kelo::SPS {

std::unique_ptr<ISmoother> SmootherFactory::Create(SmootherType smootherType) const {
    // The type is not looked at in the editor, so one that would throw on a device still gets a
    // smoother here.
    if (CurrentPlatform().kind == PlatformKind::Editor) return std::make_unique<EditorSmoother>();

    switch (smootherType) {
        case SmootherType::Average: return std::make_unique<AveragePoseSmoother>(_averageSettings);
        case SmootherType::OneEuro: return std::make_unique<OneEuroSmoother>(_oneEuroSettings);
        case SmootherType::None: return std::make_unique<NoneSmoother>();
        default: throw ArgumentError(fmt::format("smootherType is out of range: {}", ToText(smootherType)));
    }
}

}  // namespace Orvane::Kelo::SPS

/*
 * Decides which configuration the device's session runs in. `Configure` is called each frame but
 * goes on only when the request differs from the last one or `_configuredFor` was cleared.
 */
#include "engine/xr/ARSessionService.h"

#include "engine/core/Errors.h"

namespace Engine {

void ARSessionService::SetConfigurationChooser(std::unique_ptr<ARConfigurationChooser> chooser) {
    _chooser = std::move(chooser);
    MarkConfigurationChanged();
}

void ARSessionService::Configure(ARFeatures requested) {
    // The request is stored before the comparison. An empty optional equals no request, so a
    // cleared one always leads to a new choice.
    if (std::exchange(_configuredFor, requested) == requested) return;

    const ARConfigurationDescriptor& first = Descriptors().front();
    // The fallback switches on only what is both offered and requested: capabilities of 5 and a
    // request of 6 give 4.
    ARConfiguration configuration{first, first.capabilities & requested};
    if (_chooser) {
        Guarded("choosing the AR configuration",
                [&] { configuration = _chooser->ChooseConfiguration(Descriptors(), requested); });
    }
    Guarded("ARSessionService.beforeConfiguration", [&] { beforeConfiguration(Handles()); });
    Apply(configuration);
    _currentFeatures = configuration.features;
}

}  // namespace Engine

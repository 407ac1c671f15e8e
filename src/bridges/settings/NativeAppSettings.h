#pragma once

#include "ar/helpers/SingletonComponent.h"
#include "bridges/settings/AppSettingsHandlers.h"

namespace Orvane::Native {

/// Opens the app's page in the system settings, where a refused permission can be granted.
class NativeAppSettings final : public AR::SingletonComponent<NativeAppSettings> {
public:
    void OpenSettings() { _appSettingsHandler->OpenSettings(); }

private:
    void Awake() override { _appSettingsHandler->Initialize(); }
    void OnDestroy() override { _appSettingsHandler->Destroy(); }

    std::unique_ptr<IAppSettingsHandler> _appSettingsHandler = NativeAppSettingsHandlerFactory::Create();
};

}  // namespace Orvane::Native

#pragma once

#include "bridges/settings/NativeAppSettings.h"
#include "engine/platform/Permissions.h"
#include "framework/Prelude.h"

namespace Templates::Shared::PermissionsManager {

inline bool HasCameraPermission() {
    return CurrentPlatform().permissions->IsGranted(Permissions::Camera);
}

/// Opens the app's page in the system settings.
inline void OpenSettings() {
    Orvane::Native::NativeAppSettings::Instance()->OpenSettings();
}

}  // namespace Templates::Shared::PermissionsManager

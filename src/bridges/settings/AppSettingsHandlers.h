/*
 * Puts the platform's way of opening the app's settings page behind one interface, with an
 * implementation for Android, for iOS and for the editor. The factory hands out the Android one.
 * Its owner calls Initialize on waking, OpenSettings on request and Destroy at its own end; the
 * editor's version merely logs these calls.
 */
#pragma once

#include "ar/Prelude.h"

namespace Orvane::Native {

class IAppSettingsHandler {
public:
    // The factory returns a handler as a unique_ptr to this interface, so deletion needs a virtual
    // destructor to reach the derived class.
    virtual ~IAppSettingsHandler() = default;

    virtual void Initialize() = 0;
    virtual void Destroy() = 0;
    /// A failure is logged and goes no further.
    virtual void OpenSettings() = 0;
};

class AndroidAppSettingsHandler final : public IAppSettingsHandler {
public:
    static constexpr std::string_view AppSettingsNamespace = "com.orvane.nativeappsettings";
    // Repeats the namespace above in full, so a change to one must be made in the other.
    static constexpr std::string_view AndroidNativeAppSettingsClass =
        "com.orvane.nativeappsettings.AndroidNativeAppSettings";
    static constexpr std::string_view AndroidAppSettingsMethod = "openAppSettings";

    void Initialize() override { Log::Info("AndroidAppSettingsHandler: Initialize"); }
    void Destroy() override { Log::Info("AndroidAppSettingsHandler: Destroy"); }
    void OpenSettings() override;
};

class iOSAppSettingsHandler final : public IAppSettingsHandler {
public:
    void Initialize() override { Log::Info("iOSAppSettingsHandler: Initialize"); }
    void Destroy() override { Log::Info("iOSAppSettingsHandler: Destroy"); }
    void OpenSettings() override;
};

class EditorAppSettingsHandler final : public IAppSettingsHandler {
public:
    void Initialize() override { Log::Info("EditorAppSettingsHandler: Initialize"); }
    void Destroy() override { Log::Info("EditorAppSettingsHandler: Destroy"); }
    void OpenSettings() override { Log::Info("EditorAppSettingsHandler: OpenSettings"); }
};

namespace NativeAppSettingsHandlerFactory {

/// The module ships on Android only.
inline std::unique_ptr<IAppSettingsHandler> Create() {
    return std::make_unique<AndroidAppSettingsHandler>();
}

}  // namespace NativeAppSettingsHandlerFactory
}  // namespace Orvane::Native

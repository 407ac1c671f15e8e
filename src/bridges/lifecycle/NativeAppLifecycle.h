/*
 * Puts a platform handler behind one singleton component, through which callbacks for foreground
 * and background changes are registered. The component gets its handler from the factory,
 * initializes it on waking and tells it to shut down when destroyed. The handler made here is the
 * Android one, which keeps no callback and therefore calls none.
 */
#pragma once

#include <functional>

#include "ar/helpers/SingletonComponent.h"

namespace Orvane::Native {

enum class NativeAppLifeCycleEventType { Unknown, Foregrounded, Backgrounded };

using NativeAppLifecycleDelegate = std::function<void(NativeAppLifeCycleEventType)>;

// What a platform has to supply. `Initialize` and `Destroy` follow the component's `Awake` and
// `OnDestroy`. `Destroy` does not free the handler; the component's pointer does that.
class IAppLifecycleHandler {
public:
    // Virtual because the handler is deleted through a pointer to this interface.
    virtual ~IAppLifecycleHandler() = default;

    virtual void Initialize() = 0;
    virtual void Destroy() = 0;
    virtual void RegisterCallback(const NativeAppLifecycleDelegate& callback) = 0;
    virtual void UnregisterCallback(const NativeAppLifecycleDelegate& callback) = 0;
};

/// Only logs: on Android, components hear of pause and focus through their own hooks.
class AndroidAppLifecycleHandler final : public IAppLifecycleHandler {
public:
    void Initialize() override { Trace("Initialize"); }
    void Destroy() override { Trace("Destroy"); }
    void RegisterCallback(const NativeAppLifecycleDelegate&) override { Trace("RegisterCallback"); }
    void UnregisterCallback(const NativeAppLifecycleDelegate&) override { Trace("UnregisterCallback"); }

private:
    static void Trace(std::string_view operation) { Log::Info("AndroidAppLifecycleHandler: {}", operation); }
};

namespace NativeAppLifecycleHandlerFactory {

// Returns the interface, so that the component need not name the platform's class.
inline std::unique_ptr<IAppLifecycleHandler> Create() {
    return std::make_unique<AndroidAppLifecycleHandler>();
}

}  // namespace NativeAppLifecycleHandlerFactory

/// The hook for the host app's coming to the foreground and leaving it.
class NativeAppLifecycle final : public AR::SingletonComponent<NativeAppLifecycle> {
public:
    void RegisterCallback(const NativeAppLifecycleDelegate& callback) {
        _appLifecycleHandler->RegisterCallback(callback);
    }
    void UnregisterCallback(const NativeAppLifecycleDelegate& callback) {
        _appLifecycleHandler->UnregisterCallback(callback);
    }

private:
    void Awake() override { _appLifecycleHandler->Initialize(); }
    void OnDestroy() override { _appLifecycleHandler->Destroy(); }

    // Created along with the component, before `Awake` can run, so the methods above can use it
    // without a null check.
    std::unique_ptr<IAppLifecycleHandler> _appLifecycleHandler = NativeAppLifecycleHandlerFactory::Create();
};

}  // namespace Orvane::Native

#pragma once

namespace Engine {

class ARSessionService;

enum class ARSessionState {
    None,
    Unsupported,
    CheckingAvailability,
    NeedsInstall,
    Installing,
    Ready,
    /// Running, but it has not found its bearings yet, or has lost them.
    SessionInitializing,
    SessionTracking,
};

/// Loads the device's AR plug-in.
class ARLoaderManager {
public:
    virtual ~ARLoaderManager() = default;

    virtual bool HasActiveLoader() const = 0;
    /// Begins to load. It may end without an active loader.
    virtual void InitializeLoader() = 0;
    virtual bool IsInitializing() const = 0;
    /// Brings up the active loader's session service, unless it is up.
    virtual void StartSubsystems() = 0;
};

/// The device's augmented reality. What takes time goes on by itself, whoever began it, and shows in the state.
class ARService {
public:
    virtual ~ARService() = default;

    /// Called by the runtime, once a frame.
    virtual void Advance() = 0;

    /// Any thread may ask.
    virtual ARSessionState State() const = 0;

    /// The state is `CheckingAvailability` until the answer is in. Does nothing once AR is known to be ready.
    virtual void CheckAvailability() = 0;
    /// Turns `NeedsInstall` into `Installing`, until the user has installed the service or declined.
    virtual void Install() = 0;

    virtual bool SupportsMeshing() const = 0;

    /// Null in an app that was built without one.
    virtual ARLoaderManager* LoaderManager() = 0;
    /// Null until the loader has started its subsystems.
    virtual ARSessionService* Session() = 0;
};

}  // namespace Engine

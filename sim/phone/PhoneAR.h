#pragma once

#include <atomic>

#include "engine/xr/ARService.h"
#include "sim/phone/PhoneARSession.h"

namespace Sim {

/// The phone's AR service. From a cold start it tracks within a second.
class PhoneAR final : public Engine::ARService, private Engine::ARLoaderManager {
public:
    PhoneAR(const PhoneBody& body, const Engine::Clock& clock)
        : session(body, clock), _loading(clock), _checking(clock), _installing(clock) {}

    void Advance() override;
    Engine::ARSessionState State() const override;
    void CheckAvailability() override;
    void Install() override;
    bool SupportsMeshing() const override { return supportsMeshing; }
    Engine::ARLoaderManager* LoaderManager() override { return hasLoaderManager ? this : nullptr; }
    Engine::ARSessionService* Session() override { return _subsystemsStarted ? &session : nullptr; }

    // What can go wrong, in the order in which a bring-up meets it. The last is `session.canTrack`.
    bool hasLoaderManager = true;
    bool loaderWorks = true;
    bool isSupported = true;
    bool isInstalled = true;
    bool userAgreesToInstall = true;
    bool sessionServiceStarts = true;

    bool supportsMeshing = true;
    PhoneARSession session;

private:
    bool HasActiveLoader() const override { return loaderWorks && _loading.IsOver(); }
    void InitializeLoader() override;
    bool IsInitializing() const override { return _loading.IsUnderWay(); }
    void StartSubsystems() override { _subsystemsStarted |= HasActiveLoader() && sessionServiceStarts; }

    Engine::ARSessionState Availability() const;

    Countdown _loading;
    Countdown _checking;
    Countdown _installing;
    bool _subsystemsStarted = false;
    /// The state up to `Ready`; the session knows the rest.
    std::atomic<Engine::ARSessionState> _readiness = Engine::ARSessionState::None;
};

}  // namespace Sim

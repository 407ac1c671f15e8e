/*
 * Steps the AR service from the availability check through installation to `Ready`, after which
 * the session's state is reported instead. Requests only start countdowns; `Advance` notices their
 * end and settles the result.
 */
#include "sim/phone/PhoneAR.h"

namespace Sim {

using namespace Engine;
using namespace std::chrono_literals;
using enum ARSessionState;

void PhoneAR::Advance() {
    if (_readiness == Installing && _installing.IsOver()) {
        isInstalled = userAgreesToInstall;
        _readiness = Availability();
    }
    if (_readiness == CheckingAvailability && _checking.IsOver()) _readiness = Availability();
    // A host may give or take the support between two templates, which no real phone does.
    if (_readiness == (isSupported ? Unsupported : Ready)) _readiness = Availability();
    // Called even when not ready, so that a running session falls back.
    session.Advance(_readiness == Ready);
}

ARSessionState PhoneAR::State() const {
    // One read of the atomic, so the value tested is the value returned.
    const ARSessionState readiness = _readiness;
    return readiness == Ready ? session.State() : readiness;
}

void PhoneAR::CheckAvailability() {
    // A repeated call does not restart the 150 ms.
    if (_readiness == Ready || _readiness == CheckingAvailability || _readiness == Installing) return;
    _readiness = CheckingAvailability;
    _checking.Begin(150ms);
}

void PhoneAR::Install() {
    if (_readiness != NeedsInstall) return;
    _readiness = Installing;
    _installing.Begin(2s);
}

void PhoneAR::InitializeLoader() {
    if (!_loading.IsUnderWay()) _loading.Begin(50ms);
}

ARSessionState PhoneAR::Availability() const {
    if (!isSupported) return Unsupported;
    return isInstalled ? Ready : NeedsInstall;
}

}  // namespace Sim

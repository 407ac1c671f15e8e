/*
 * Computes sensor readings from the phone's body at the moment of the query, so nothing has to be
 * updated per frame. The sensors refer to the body and the clock without owning them, and both
 * must outlive them. Gyroscope and compass give neutral readings until enabled, while location
 * goes through a countdown first.
 */
#pragma once

#include "engine/platform/Sensors.h"
#include "sim/phone/Countdown.h"
#include "sim/phone/PhoneBody.h"

/// The sensors, which read the phone's true place without any noise.
namespace Sim {

class PhoneGyroscope final : public Engine::Gyroscope {
public:
    explicit PhoneGyroscope(const PhoneBody& body) : _body(body) {}

    bool IsSupported() const override { return isFitted; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    Engine::Quat Attitude() const override;

    bool isFitted = true;

private:
    const PhoneBody& _body;
    bool _enabled = false;
};

class PhoneCompass final : public Engine::Compass {
public:
    PhoneCompass(const PhoneBody& body, const Engine::Clock& clock) : _body(body), _clock(clock) {}

    bool IsEnabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    Engine::CompassReading Read() const override;

private:
    const PhoneBody& _body;
    const Engine::Clock& _clock;
    bool _enabled = false;
};

/// Takes half a second to get its first fix.
class PhoneLocation final : public Engine::LocationService {
public:
    PhoneLocation(const PhoneBody& body, const Engine::Clock& clock) : _body(body), _clock(clock) {}

    bool IsEnabledByUser() const override { return isAllowed; }
    Engine::LocationServiceStatus Status() const override;
    // Permission and signal are not looked at here; `Status` reports `Failed` once the countdown
    // is over.
    void Start(float desiredAccuracyInMeters, float updateDistanceInMeters) override;
    void Stop() override { _firstFix.Cancel(); }
    Engine::LocationInfo LastData() const override;

    bool isAllowed = true;
    /// Without a signal the service fails.
    bool hasSignal = true;

private:
    const PhoneBody& _body;
    const Engine::Clock& _clock;
    // Built from `_clock`, which must therefore be declared before it.
    Countdown _firstFix{_clock};
    // Set by `Start`, with 3 as the lower limit: asking for 1 gives 3 horizontally and 6
    // vertically.
    float _accuracy = 0;
};

}  // namespace Sim

#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Gyroscope {
public:
    virtual ~Gyroscope() = default;

    virtual bool IsSupported() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    /// In the sensor's right-handed frame: no rotation is flat on its back with its top to the north. That is also
    /// the answer while it is switched off.
    virtual Quat Attitude() const = 0;
};

struct CompassReading {
    /// Degrees clockwise from north, from 0 up to 360.
    float magneticHeading = 0;
    float trueHeading = 0;
    float headingAccuracy = 0;
    /// The magnetic field along the device's axes, in microtesla.
    Vec3 rawVector{0};
    /// Seconds since 1970.
    double timestamp = 0;
};

class Compass {
public:
    virtual ~Compass() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    /// All zero while it is switched off.
    virtual CompassReading Read() const = 0;
};

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

struct LocationInfo {
    /// Degrees.
    float latitude = 0;
    float longitude = 0;
    /// Metres.
    float altitude = 0;
    float horizontalAccuracy = 0;
    float verticalAccuracy = 0;
    /// Seconds since 1970.
    double timestamp = 0;
};

class LocationService {
public:
    virtual ~LocationService() = default;

    virtual bool IsEnabledByUser() const = 0;
    virtual LocationServiceStatus Status() const = 0;
    virtual void Start(float desiredAccuracyInMeters, float updateDistanceInMeters) = 0;
    virtual void Stop() = 0;
    /// The latest fix, while the service is running.
    virtual LocationInfo LastData() const = 0;
};

}  // namespace Engine

#pragma once

#include "ar/Prelude.h"
#include "ar/location/GPSCoordinates.h"

namespace Orvane::AR {

/// Converts between the globe and a flat local space around an origin, in which x points east and z north.
/// Heights, and the local origin's rotation, play no part.
class GPSConverter {
public:
    struct MetersPerDegree {
        float latitude;
        float longitude;
    };

    void SetOrigin(const GPSCoordinates& gpsOrigin, const Pose& localOrigin);
    const GPSCoordinates& GetGPSOrigin() const { return _gpsOrigin; }
    const Pose& GetLocalOrigin() const { return _localOrigin; }

    Vec3 GPSToUCS(const GPSCoordinates& targetLocation) const;
    GPSCoordinates UCStoGPS(const Vec3& position) const;
    Vec3 GetOffsetFromOrigin(const GPSCoordinates& targetLocation) const;

    static MetersPerDegree LatitudeToMetersPer(float latitude);

    /// The compass's true heading, corrected for the device's roll; from 0 up to 360.
    static float GetCompassHeading(const Quat& rotation);
    /// The camera's heading in the scene less its heading by the compass; from -180 to 180.
    static float CalculateRotationCompassDelta(const SceneObject& cameraTransform);

    /// The same angle from -180 to 180, a half turn keeping its sign. What is not finite comes back as it is.
    static float ClampDegrees(float degrees);

private:
    GPSCoordinates _gpsOrigin;
    Pose _localOrigin{Vec3(0), Quat(0, 0, 0, 0)};
};

}  // namespace Orvane::AR

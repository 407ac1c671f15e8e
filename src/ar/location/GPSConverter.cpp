/*
 * Converts between GPS coordinates and local positions around the pair of origins given to
 * `SetOrigin`, and compares the camera's heading with the compass. The way in uses distance and
 * bearing, the way back metres per degree. Of the local origin only the position is used, not the
 * rotation.
 */
#include "ar/location/GPSConverter.h"

#include <cmath>

#include "engine/platform/Sensors.h"

namespace Orvane::AR {

void GPSConverter::SetOrigin(const GPSCoordinates& gpsOrigin, const Pose& localOrigin) {
    _gpsOrigin = gpsOrigin;
    _localOrigin = localOrigin;
}

Vec3 GPSConverter::GPSToUCS(const GPSCoordinates& targetLocation) const {
    return _localOrigin.position + GetOffsetFromOrigin(targetLocation);
}

GPSCoordinates GPSConverter::UCStoGPS(const Vec3& position) const {
    // The scale is taken at the origin's latitude, so it suits positions near the origin. The
    // offset's height is not used.
    const MetersPerDegree scale = LatitudeToMetersPer(static_cast<float>(_gpsOrigin.latitude()));
    const Vec3 offset = position - _localOrigin.position;
    return {_gpsOrigin.latitude() + offset.z / scale.latitude, _gpsOrigin.longitude() + offset.x / scale.longitude};
}

Vec3 GPSConverter::GetOffsetFromOrigin(const GPSCoordinates& targetLocation) const {
    const auto distance = static_cast<float>(GPSCoordinates::Distance(_gpsOrigin, targetLocation));
    const auto bearing = static_cast<float>(GPSCoordinates::Bearing(_gpsOrigin, targetLocation));
    // Bearing 0 points along forward, and turning about the up axis keeps the offset level, so the
    // result stays at the local origin's height.
    return AngleAxis(bearing, Axis::Up) * (Axis::Forward * distance);
}

// At latitude 0 this gives about 110574 metres for a degree of latitude and 111319 for one of
// longitude; at 60 it gives about 111412 and 55800.
GPSConverter::MetersPerDegree GPSConverter::LatitudeToMetersPer(float latitude) {
    const auto term = [angle = glm::radians(latitude)](float multiple) { return std::cos(multiple * angle); };
    return {111132.92f - 559.82f * term(2) + 1.175f * term(4) - 0.0023f * term(6),
            111412.84f * term(1) - 93.5f * term(3) + 0.118f * term(5)};
}

float GPSConverter::GetCompassHeading(const Quat& rotation) {
    // A heading of 350 and a roll of 20 make 370, which wraps to 10.
    return std::fmod(CurrentPlatform().compass->Read().trueHeading + EulerAngles(rotation).z, 360.0f);
}

float GPSConverter::CalculateRotationCompassDelta(const SceneObject& cameraTransform) {
    const Vec3 levelForward = Normalized(cameraTransform.Forward() * Vec3(1, 0, 1));
    // Looking straight up or down leaves no level direction to measure, so the heading is taken as
    // 0.
    const float heading = levelForward == Vec3(0) ? 0 : SignedAngle(Axis::Forward, levelForward, Axis::Up);
    return ClampDegrees(heading - GetCompassHeading(cameraTransform.Rotation()));
}

// The result lies from -180 to 180, both included: 340 becomes -20, and 540 becomes 180.
float GPSConverter::ClampDegrees(float degrees) {
    // `fmod` would turn an infinity into NaN, so values that are not finite are handed back
    // unchanged.
    if (!std::isfinite(degrees)) return degrees;
    const float rest = std::fmod(degrees, 360.0f);
    return std::abs(rest) > 180 ? rest - std::copysign(360.0f, rest) : rest;
}

}  // namespace Orvane::AR

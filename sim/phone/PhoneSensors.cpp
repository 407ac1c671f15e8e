#include "sim/phone/PhoneSensors.h"

#include <cmath>

namespace Sim {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

// The plaza on the globe: the fountain's place, and the bearing of the plaza's z, which points east.
constexpr double PlazaLatitude = 48.5;
constexpr double PlazaLongitude = 9.25;
constexpr float PlazaAltitude = 340;
constexpr float PlazaBearing = 90;
constexpr double MetresPerDegree = 111'200;

constexpr float MagneticDeclination = 3;
/// In microtesla: down and towards magnetic north.
constexpr Vec3 EarthField{0, -44, 21};

constexpr float BestLocationAccuracy = 3;
constexpr float HeadingAccuracy = 5;

/// From the plaza's axes to east, up and north.
Quat PlazaToGlobe() {
    return Euler(0, PlazaBearing, 0);
}

double UtcSeconds(const Clock& clock) {
    return static_cast<double>(clock.UtcMilliseconds()) / 1000;
}

}  // namespace

Quat PhoneGyroscope::Attitude() const {
    if (!isFitted || !_enabled) return {1, 0, 0, 0};
    // Flat on its back the camera looks straight down, and the sensor's z is the reverse of ours.
    const Quat fromFlat = Euler(-90, 0, 0) * PlazaToGlobe() * _body.GetPose().rotation;
    return {-fromFlat.w, fromFlat.x, fromFlat.y, -fromFlat.z};
}

CompassReading PhoneCompass::Read() const {
    if (!_enabled) return {};
    const float heading = PlazaBearing + _body.Yaw();
    const Vec3 field = Euler(0, MagneticDeclination, 0) * EarthField;
    return {.magneticHeading = std::fmod(heading - MagneticDeclination + 360, 360.0f),
            .trueHeading = std::fmod(heading + 360, 360.0f),
            .headingAccuracy = HeadingAccuracy,
            .rawVector = glm::conjugate(PlazaToGlobe() * _body.GetPose().rotation) * field,
            .timestamp = UtcSeconds(_clock)};
}

LocationServiceStatus PhoneLocation::Status() const {
    if (!_firstFix.HasBegun()) return LocationServiceStatus::Stopped;
    if (_firstFix.IsUnderWay()) return LocationServiceStatus::Initializing;
    return isAllowed && hasSignal ? LocationServiceStatus::Running : LocationServiceStatus::Failed;
}

void PhoneLocation::Start(float desiredAccuracyInMeters, float /*updateDistanceInMeters*/) {
    _accuracy = std::max(desiredAccuracyInMeters, BestLocationAccuracy);
    _firstFix.Begin(500ms);
}

LocationInfo PhoneLocation::LastData() const {
    const Vec3 offset = PlazaToGlobe() * _body.position;
    const double metresPerDegreeEast = MetresPerDegree * std::cos(glm::radians(PlazaLatitude));
    return {.latitude = static_cast<float>(PlazaLatitude + offset.z / MetresPerDegree),
            .longitude = static_cast<float>(PlazaLongitude + offset.x / metresPerDegreeEast),
            .altitude = PlazaAltitude + offset.y,
            .horizontalAccuracy = _accuracy,
            .verticalAccuracy = 2 * _accuracy,
            .timestamp = UtcSeconds(_clock)};
}

}  // namespace Sim
